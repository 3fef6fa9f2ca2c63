#ifndef COLOURMATH_H
#define COLOURMATH_H

// Colour maths of the film model, all in double precision: sRGB transfer, OKLab and its
// cylindrical form, and the hue-preserving gamut map.

namespace filmgen {

struct Vec3
{
    double v[3];
    double &operator[](int i) { return v[i]; }
    double operator[](int i) const { return v[i]; }
};

double srgbDecode(double code); // code 0..1 -> linear
double srgbEncode(double linear); // linear (clamped to 0..1) -> code

// Linear sRGB (r, g, b) <-> OKLab (L, a, b).
Vec3 oklabFromLinear(const Vec3 &rgb);
Vec3 linearFromOklab(const Vec3 &lab);

double hueDegrees(double a, double b); // atan2 in degrees, wrapped to [0, 360)

// Linear sRGB of OKLab (L, a, b); when out of gamut, the chroma is scaled down at constant
// lightness and hue until it fits, then clamped to 0..1.
Vec3 gamutMap(const Vec3 &lab);

} // namespace filmgen

#endif // COLOURMATH_H
