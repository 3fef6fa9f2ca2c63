/*
 * Holds the colour maths of the film generator, all in doubles. It converts between sRGB codes and
 * linear light, and between linear sRGB and OKLab through two fixed matrices and a cube root. The
 * inverse matrices are computed once, on first use, from the forward ones. gamutMap brings an
 * OKLab colour into the sRGB cube by bisecting a chroma scale at fixed lightness and hue.
 */
#include "colourmath.h"

#include <cmath>

namespace filmgen {

namespace {

using Matrix = double[3][3];

// Each row sums to 1, so linear white (1, 1, 1) maps to LMS (1, 1, 1). After the cube root,
// lmsToLab turns that into L = 1, a = b = 0.
const Matrix linearToLms = {
    { 0.4122214708, 0.5363325363, 0.0514459929 },
    { 0.2119034982, 0.6806995451, 0.1073969566 },
    { 0.0883024619, 0.2817188376, 0.6299787005 },
};

const Matrix lmsToLab = {
    { 0.2104542553, 0.7936177850, -0.0040720468 },
    { 1.9779984951, -2.4285922050, 0.4505937099 },
    { 0.0259040371, 0.7827717662, -0.8086757660 },
};

// The tolerance lets colours that are in gamut but off by round-off pass as in gamut.
constexpr double GAMUT_TOLERANCE = 1e-7;
// 24 halvings narrow the chroma scale to within 2^-24 of the gamut boundary.
constexpr int GAMUT_ITERATIONS = 24;

Vec3 multiply(const Matrix &m, const Vec3 &x)
{
    Vec3 y;
    for (int r = 0; r < 3; ++r)
        y[r] = m[r][0] * x[0] + m[r][1] * x[1] + m[r][2] * x[2];
    return y;
}

// The inverse through the cofactors, as the published inverse matrices are rounded.
struct InverseMatrix
{
    Matrix m;
    // Each inverse entry is the cofactor of the transposed position divided by the determinant,
    // which is expanded along row 0.
    explicit InverseMatrix(const Matrix &a)
    {
        const double c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
        const double c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
        const double c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
        const double det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
        m[0][0] = c00 / det;
        m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) / det;
        m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) / det;
        m[1][0] = c01 / det;
        m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) / det;
        m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) / det;
        m[2][0] = c02 / det;
        m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) / det;
        m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) / det;
    }
};

const InverseMatrix &lmsToLinear()
{
    // The function-local static computes the inverse once, on the first call, and returns the same
    // object afterwards.
    static const InverseMatrix inverse(linearToLms);
    return inverse;
}

const InverseMatrix &labToLms()
{
    static const InverseMatrix inverse(lmsToLab);
    return inverse;
}

bool inGamut(const Vec3 &rgb)
{
    for (int c = 0; c < 3; ++c)
        if (rgb[c] < -GAMUT_TOLERANCE || rgb[c] > 1 + GAMUT_TOLERANCE)
            return false;
    return true;
}

double clamp01(double x)
{
    return x < 0 ? 0 : (x > 1 ? 1 : x);
}

} // namespace

double srgbDecode(double code)
{
    // This is the piecewise sRGB decode, linear below code 0.04045. Code 0.5 decodes to about
    // 0.214.
    return code <= 0.04045 ? code / 12.92 : std::pow((code + 0.055) / 1.055, 2.4);
}

double srgbEncode(double linear)
{
    // Clamping first keeps pow away from negative inputs, so out-of-range linear values encode as
    // 0 or 1.
    const double y = clamp01(linear);
    return y <= 0.0031308 ? 12.92 * y : 1.055 * std::pow(y, 1 / 2.4) - 0.055;
}

Vec3 oklabFromLinear(const Vec3 &rgb)
{
    Vec3 lms = multiply(linearToLms, rgb);
    // std::cbrt takes negative LMS values from out-of-gamut input, where pow with 1/3 would not.
    for (int c = 0; c < 3; ++c)
        lms[c] = std::cbrt(lms[c]);
    return multiply(lmsToLab, lms);
}

Vec3 linearFromOklab(const Vec3 &lab)
{
    Vec3 lms = multiply(labToLms().m, lab);
    for (int c = 0; c < 3; ++c)
        lms[c] = lms[c] * lms[c] * lms[c];
    return multiply(lmsToLinear().m, lms);
}

double hueDegrees(double a, double b)
{
    // atan2 gives (-180, 180] degrees, and negatives are moved up by 360. A tiny negative angle
    // can round to exactly 360, which the return folds back to 0.
    double h = std::atan2(b, a) * 180 / M_PI;
    if (h < 0)
        h += 360;
    return h >= 360 ? h - 360 : h;
}

Vec3 gamutMap(const Vec3 &lab)
{
    Vec3 rgb = linearFromOklab(lab);
    // In the bisection, lo always scales to an in-gamut colour and hi to an out-of-gamut one, and
    // the result uses lo. If even zero chroma is out of range, as with L above 1, lo ends near 0
    // and only the clamp below brings the colour into range.
    if (!inGamut(rgb)) {
        double lo = 0, hi = 1;
        for (int i = 0; i < GAMUT_ITERATIONS; ++i) {
            const double m = (lo + hi) / 2;
            if (inGamut(linearFromOklab({ { lab[0], lab[1] * m, lab[2] * m } })))
                lo = m;
            else
                hi = m;
        }
        rgb = linearFromOklab({ { lab[0], lab[1] * lo, lab[2] * lo } });
    }
    for (int c = 0; c < 3; ++c)
        rgb[c] = clamp01(rgb[c]);
    return rgb;
}

} // namespace filmgen
