#ifndef FILMCURVE_H
#define FILMCURVE_H

// Characteristic curves: a film's density against log exposure, bounded between Dmin (the
// highlight end, 0) and Dmax by a soft shoulder and toe, turned into a normalised display
// transmission that is 0 at no exposure and 1 at exposure 1 (white).

namespace filmgen {

enum class CurveForm {
    Reversal, // slides and cross-processed films
    NegativePrint, // colour negatives and black-and-white, printed on paper
};

constexpr int RED = 0, GREEN = 1, BLUE = 2;

struct FilmCurve
{
    CurveForm form;
    double gamma; // reversal gradient
    double gneg; // negative gradient
    double gprint; // paper gradient
    double dmax;
    double sHi; // softness of the rendered image's shoulder
    double sLo; // softness of the rendered image's toe
    double sToe; // softness of the negative's toe
    double uToe; // log exposure of the negative's toe
    double gmul[3]; // per-channel gradient multiplier, R G B
    double shift[3]; // per-channel speed offset in log10 exposure, R G B
    double dmid; // density of an 18 % exposure; solved by placeMidGrey
};

// Normalised transmission F_c(E) of channel c for linear exposure E >= 0.
double transmission(const FilmCurve &curve, int channel, double exposure);

// The neutral reference print curve R; a film whose curve equals it renders the identity.
const FilmCurve &referenceCurve();

// E = R^-1(y): the exposure that the reference renders as linear value y.
double unrenderExposure(double linear);

// Solves dmid so that an 18 % exposure lands `mid` code levels lighter than the reference on
// the given channel. Returns the distance from the target in code levels.
double placeMidGrey(FilmCurve *curve, double mid, int channel);

} // namespace filmgen

#endif // FILMCURVE_H
