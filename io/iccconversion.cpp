/*
 * Converts pixels from an ICC profile's RGB or CMYK space to sRGB through Little CMS. Each public
 * function goes through transformToSrgb, which opens the profile bytes, checks that the profile's
 * colour space is the one the caller expects, and builds a perceptual transform into Little CMS's
 * built-in sRGB profile. Profiles and transforms are held by unique_ptr wrappers, so every early
 * return closes them. The RGB path rewrites a picture's scan lines in place; the CMYK path writes
 * each row of samples into a new RGB32 picture.
 */
#include "iccconversion.h"

#include <QColorSpace>

#include <memory>

#include <lcms2.h>

namespace {

// Lets unique_ptr close a Little CMS profile handle when it leaves scope.
struct ProfileCloser
{
    void operator()(void *profile) const { cmsCloseProfile(profile); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;

struct TransformDeleter
{
    void operator()(void *transform) const { cmsDeleteTransform(transform); }
};
using Transform = std::unique_ptr<void, TransformDeleter>;

Profile openProfile(const QByteArray &bytes)
{
    // An empty array gives a null Profile without asking Little CMS to parse zero bytes; callers
    // treat null as an unusable profile.
    if (bytes.isEmpty())
        return Profile();
    return Profile(cmsOpenProfileFromMem(bytes.constData(), cmsUInt32Number(bytes.size())));
}

bool isOfColourSpace(const QByteArray &bytes, cmsColorSpaceSignature space)
{
    const Profile profile = openProfile(bytes);
    // A profile that fails to open counts as not convertible, whatever its bytes claim.
    return profile && cmsGetColorSpace(profile.get()) == space;
}

Transform transformToSrgb(const QByteArray &bytes, cmsColorSpaceSignature space,
                          cmsUInt32Number inputFormat, cmsUInt32Number outputFormat,
                          cmsUInt32Number flags)
{
    const Profile source = openProfile(bytes);
    // The colour space check keeps a CMYK profile from being applied to RGB pixels, and the
    // reverse.
    if (!source || cmsGetColorSpace(source.get()) != space)
        return Transform();
    const Profile srgb(cmsCreate_sRGBProfile());
    if (!srgb)
        return Transform();
    return Transform(cmsCreateTransform(source.get(), inputFormat, srgb.get(), outputFormat,
                                        INTENT_PERCEPTUAL, flags));
}

} // namespace

bool isConvertibleRgbProfile(const QByteArray &profile)
{
    return isOfColourSpace(profile, cmsSigRgbData);
}

bool isConvertibleCmykProfile(const QByteArray &profile)
{
    return isOfColourSpace(profile, cmsSigCmykData);
}

bool convertRgbToSrgb(QImage *picture, const QByteArray &profile)
{
    const QImage::Format format = picture->format();
    if (format != QImage::Format_ARGB32 && format != QImage::Format_RGB32)
        return false;
    // QImage's 32-bit pixels lie in memory as B, G, R, A on the little-endian machines Qt
    // builds for here; the alpha byte is copied through.
    const Transform transform = transformToSrgb(profile, cmsSigRgbData, TYPE_BGRA_8, TYPE_BGRA_8,
                                                cmsFLAGS_COPY_ALPHA);
    if (!transform)
        return false;
    const int width = picture->width();
    for (int y = 0; y < picture->height(); ++y) {
        uchar *line = picture->scanLine(y);
        // Input and output are the same buffer: each row of width pixels is overwritten with its
        // sRGB values.
        cmsDoTransform(transform.get(), line, line, cmsUInt32Number(width));
    }
    // The pixels are sRGB now, whatever the reader tagged them with.
    picture->setColorSpace(QColorSpace());
    return true;
}

QImage convertCmykToSrgb(const uchar *samples, int width, int height, int bytesPerLine,
                         bool inverted, const QByteArray &profile)
{
    const Transform transform = transformToSrgb(
        profile, cmsSigCmykData, inverted ? TYPE_CMYK_8_REV : TYPE_CMYK_8, TYPE_BGRA_8, 0);
    if (!transform)
        return QImage();
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull())
        return QImage();
    for (int y = 0; y < height; ++y) {
        uchar *line = picture.scanLine(y);
        // Rows are found by bytesPerLine, so padded source rows work; the qint64 product keeps y
        // times the stride from overflowing int on tall pictures.
        cmsDoTransform(transform.get(), samples + qint64(y) * bytesPerLine, line,
                       cmsUInt32Number(width));
        // The transform leaves the fourth byte as it found it; RGB32 wants it full.
        for (int x = 0; x < width; ++x)
            line[4 * x + 3] = 0xff;
    }
    return picture;
}
