#ifndef SYNTHETICSTORE_H
#define SYNTHETICSTORE_H

#include <functional>
#include <vector>

// A film data file made in memory: identity colour tables and constant grain gains, with
// single tables replaced by functions whose effect a test can work out by hand.
class SyntheticStore
{
public:
    // Output (blue, green, red) for the input colour at a lattice node.
    using ColourFunction = std::function<void(int b, int g, int r, int out[3])>;

    SyntheticStore();

    void setColourBlock(int block, const ColourFunction &function);
    void setGrainGains(int number, int blueGain, int greenGain, int redGain);
    unsigned char *colourBlock(int block);

    // Makes this the process-wide store.
    void install() const;

    static void fillColourTable(unsigned char *table, const ColourFunction &function);
    static void identity(int b, int g, int r, int out[3]);

private:
    std::vector<unsigned char> bytes;
};

#endif // SYNTHETICSTORE_H
