#ifndef FILMTABLES_H
#define FILMTABLES_H

#include "filmcurve.h"

#include <vector>

// Computes the tables of the film data file from the film model. Colour tables are 17^3
// lattices in three planes (blue, green, red); grain tables are 4096 cells of three gains.

namespace filmgen {

struct FilmCurve;
struct FilmStock;

// The display-effective curve of a stock, with its mid-grey placed.
FilmCurve filmCurve(const FilmStock &stock);

void makeProfileTable(int profile, unsigned char *table); // 1..28
void makeContrastTable(int level, unsigned char *table); // 1..4
void makeSaturationTable(int level, unsigned char *table); // 1..4
void makeSpecialTable(int level, unsigned char *table); // 1..7
void makeGrainTable(int grain, unsigned char *table); // 1..23

// The sigmoid parameter of a contrast level (positive: more contrast; negative: the inverse
// curve), and the same solved afresh so that code 64 lands where the level puts it.
double contrastBeta(int level);
double solveContrastBeta(int level);

// The whole file: profiles, contrast, saturation, specials, then the grain tables.
std::vector<unsigned char> makeFilmData();

} // namespace filmgen

#endif // FILMTABLES_H
