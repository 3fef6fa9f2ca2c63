#ifndef FILMSTOCKS_H
#define FILMSTOCKS_H

// The parameters of every film profile and grain response, one row per film, as published
// figures turned into the film model's terms. Retune a stock by editing its row.

namespace filmgen {

enum class StockKind {
    Slide, // reversal curve, OKLCh signature
    Negative, // negative + print curve, OKLCh signature
    BlackAndWhite, // negative + print curve of one grey channel, spectral weights
    Cross, // reversal curve with crossing channel curves, OKLCh signature
};

// A hue-local change of the OKLCh signature: a gaussian window around `centre`.
struct HueTerm
{
    double centre; // degrees
    double width; // degrees
    double hueShift; // degrees
    double chromaGain; // multiplier at the centre
    double lightnessShift; // OKLab L
};

constexpr int MAX_HUE_TERMS = 5;

struct FilmStock
{
    int number;
    const char *name;
    StockKind kind;
    double gradient; // slide and cross: data-sheet gamma; negative and b&w: negative gradient
    double printGradient; // negative: data-sheet paper gradient; b&w: print gradient
    double dmax; // data-sheet maximum density (b&w: the print's)
    double sHi; // shoulder softness of the rendered image
    double sLo; // toe softness of the rendered image
    double sToe; // toe softness of the negative
    double uToe; // toe position of the negative, log10 exposure
    double mid; // code levels lighter (+) or darker (-) than the reference at 18 % grey
    double gmul[3]; // R G B
    double shift[3]; // R G B
    double chroma; // global chroma gain of colour films
    int hueCount;
    HueTerm hues[MAX_HUE_TERMS];
    double weights[3]; // b&w spectral weights on linear R G B; all 0: solved (profile 18)
};

// Display calibration: data-sheet gradients are for projection and for paper.
constexpr double SLIDE_KAPPA = 1.55;
constexpr double PRINT_KAPPA = 1.9;

const FilmStock &filmStock(int number); // 1..28

// Profile 18's colour response that its weights are solved for: pure red and pure blue.
constexpr double BW400CN_RED_CODE = 145.0;
constexpr double BW400CN_BLUE_CODE = 97.0;

struct GrainStock
{
    int number;
    bool mono;
    double own; // how far each dye layer follows its own record rather than luminance
    double peak; // tone of the largest gain
    double widthLow; // bell width below the peak
    double widthHigh; // bell width above the peak
    double edge; // gains rise from black over this tone range
    double top; // gain at the peak
    double channel[3]; // R G B
};

constexpr double GRAIN_FLOOR = 4;

const GrainStock &grainStock(int number); // 1..23

} // namespace filmgen

#endif // FILMSTOCKS_H
