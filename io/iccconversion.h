#ifndef ICCCONVERSION_H
#define ICCCONVERSION_H

#include <QByteArray>
#include <QImage>

// Colour conversions to sRGB with Little CMS, for the profiles Qt's QColorSpace cannot apply
// (input-class profiles of cameras and scanners, profiles built on lookup tables, CMYK press
// profiles). Perceptual intent, which the lookup-table profiles are made for.

// Whether profile is an ICC profile of RGB data that Little CMS can convert from.
bool isConvertibleRgbProfile(const QByteArray &profile);
// Whether profile is an ICC profile of CMYK data that Little CMS can convert from.
bool isConvertibleCmykProfile(const QByteArray &profile);

// Converts picture (QImage::Format_ARGB32 or Format_RGB32), whose pixels are in profile's RGB
// space, to sRGB in place; alpha is kept. False when the profile cannot be used; the picture is
// then unchanged.
bool convertRgbToSrgb(QImage *picture, const QByteArray &profile);

// A picture of width x height CMYK samples (four bytes per pixel, rows of bytesPerLine bytes)
// in profile's CMYK space, as an opaque sRGB picture (QImage::Format_RGB32); null when the
// profile cannot be used or memory runs out. Inverted samples (0 = full ink) are those that
// Adobe's applications write into JPEG files.
QImage convertCmykToSrgb(const uchar *samples, int width, int height, int bytesPerLine,
                         bool inverted, const QByteArray &profile);

#endif // ICCCONVERSION_H
