/*
 * Models film characteristic curves. Density is a softplus-bounded line in log exposure, held
 * between about 0 and dmax. A reversal curve maps exposure to density directly; a negative-print
 * curve first forms a negative density and then prints it. transmission normalises 10^-density so
 * that no exposure gives 0 and exposure 1 gives 1. unrenderExposure inverts the fixed reference
 * curve by bisection, and placeMidGrey solves a curve's dmid, so dmax must be set before it is
 * called.
 */
#include "filmcurve.h"

#include "colourmath.h"

#include <cmath>

namespace filmgen {

namespace {

constexpr double MID_GREY = 0.18;
constexpr double SOFTPLUS_LINEAR_LIMIT = 30;
constexpr int UNRENDER_ITERATIONS = 50;
constexpr double UNRENDER_LOG_MIN = -8;
constexpr int MID_GREY_ITERATIONS = 60;

// Computes s·ln(1 + e^(z/s)), a smooth max(0, z) whose knee widens with s. Past z/s = 30 the
// difference from z is about e^-30, so z is returned directly. Very negative z underflows to 0.
double softplus(double z, double s)
{
    if (z / s > SOFTPLUS_LINEAR_LIMIT)
        return z;
    return s * std::log1p(std::exp(std::fmin(z / s, SOFTPLUS_LINEAR_LIMIT)));
}

// Tends to L in the middle, to 0 for L << 0 and to dmax for L >> dmax.
double boundedLine(double l, double dmax, double sHi, double sLo)
{
    // The first softplus holds l at or above about 0; the second subtracts the excess over dmax.
    return softplus(l, sHi) - softplus(l - dmax, sLo);
}

// Negative density stays near 0 below the toe at uToe and rises with slope gneg·gmul once log
// exposure plus the channel's shift passes it.
double negativeDensity(const FilmCurve &curve, int channel, double exposure)
{
    return softplus(curve.gneg * curve.gmul[channel]
                        * (std::log10(exposure) + curve.shift[channel] - curve.uToe),
                    curve.sToe);
}

// D_c(E); E = 0 is the limit of no exposure.
double density(const FilmCurve &curve, int channel, double exposure)
{
    if (curve.form == CurveForm::Reversal) {
        // For a reversal curve, no light gives the densest image, and log10(0) is never taken.
        if (exposure <= 0)
            return curve.dmax;
        // The linear part equals dmid where log10 E = log10 0.18 − shift, and density falls by
        // gamma·gmul per decade of extra exposure.
        const double l = curve.dmid
            - curve.gamma * curve.gmul[channel]
                * (std::log10(exposure) - (std::log10(MID_GREY) - curve.shift[channel]));
        return boundedLine(l, curve.dmax, curve.sHi, curve.sLo);
    }
    // More light gives more negative density and so a lower print density. negativeMid is the
    // negative's density at 18 % with no gmul or shift, so a channel with gmul 1 and shift 0
    // prints 18 % exposure at dmid.
    const double negative = exposure <= 0 ? 0 : negativeDensity(curve, channel, exposure);
    const double negativeMid = softplus(curve.gneg * (std::log10(MID_GREY) - curve.uToe),
                                        curve.sToe);
    const double l = curve.dmid - curve.gprint * (negative - negativeMid);
    return boundedLine(l, curve.dmax, curve.sHi, curve.sLo);
}

FilmCurve makeReferenceCurve()
{
    FilmCurve curve = {};
    curve.form = CurveForm::Reversal;
    curve.gamma = 1.0;
    // The reference dmax is 3 / 1.55, about 1.935, which is the same 1.55 that filmgen uses as
    // SLIDE_KAPPA.
    curve.dmax = 3.0 / 1.55;
    curve.sHi = 0.25;
    curve.sLo = 0.35;
    for (int c = 0; c < 3; ++c)
        curve.gmul[c] = 1;
    // Meets the highlight knee exactly at E = 1.
    curve.dmid = 0 + 1.0 * (-std::log10(MID_GREY));
    return curve;
}

} // namespace

double transmission(const FilmCurve &curve, int channel, double exposure)
{
    // Dividing by the white-minus-none range maps E = 0 to 0 and E = 1 to 1. Exposures above 1 can
    // exceed 1, which callers clamp.
    const double atNone = std::pow(10, -density(curve, channel, 0));
    const double atWhite = std::pow(10, -density(curve, channel, 1));
    const double here = std::pow(10, -density(curve, channel, exposure));
    return (here - atNone) / (atWhite - atNone);
}

const FilmCurve &referenceCurve()
{
    static const FilmCurve curve = makeReferenceCurve();
    return curve;
}

double unrenderExposure(double linear)
{
    // Linear values outside 0 to 1 map straight to the ends of the exposure range, since the
    // reference renders E = 0 as 0 and E = 1 as 1.
    if (linear <= 0)
        return 0;
    if (linear >= 1)
        return 1;
    // Bisection runs on log10 exposure over [-8, 0], taking transmission to rise with exposure.
    // After 50 halvings the interval is 8 / 2^50 wide.
    double lo = UNRENDER_LOG_MIN, hi = 0;
    for (int i = 0; i < UNRENDER_ITERATIONS; ++i) {
        const double m = (lo + hi) / 2;
        if (transmission(referenceCurve(), GREEN, std::pow(10, m)) < linear)
            lo = m;
        else
            hi = m;
    }
    return std::pow(10, (lo + hi) / 2);
}

double placeMidGrey(FilmCurve *curve, double mid, int channel)
{
    // Works in 8-bit code levels: the reference's code at 18 % grey, shifted by `mid`, and decoded
    // back to the linear target.
    const double referenceCode = 255 * srgbEncode(transmission(referenceCurve(), GREEN, MID_GREY));
    const double target = srgbDecode((referenceCode + mid) / 255);
    // A larger dmid renders darker. Very flat curves stop being monotone in dmid above about
    // 0.75 dmax, so the interval is not widened.
    double lo = 0, hi = curve->dmax;
    // Transmission above the target means the curve renders too light, so dmid moves up. The 60
    // halvings start from the full 0 to dmax range.
    for (int i = 0; i < MID_GREY_ITERATIONS; ++i) {
        curve->dmid = (lo + hi) / 2;
        if (transmission(*curve, channel, MID_GREY) > target)
            lo = curve->dmid;
        else
            hi = curve->dmid;
    }
    curve->dmid = (lo + hi) / 2;
    const double obtained = 255 * srgbEncode(transmission(*curve, channel, MID_GREY));
    // The residual is measured on the final dmid; filmCurve ignores it.
    return std::fabs(obtained - (referenceCode + mid));
}

} // namespace filmgen
