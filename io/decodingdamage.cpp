/*
 * Tells a damaged JPEG from a whole one. decodingDamage looks for a libjpeg data warning, and when
 * it finds one it counts the 8x8 blocks that are one flat mid-grey. It returns the warning only
 * when those blocks number at least as many as fit across the picture.
 */
#include "decodingdamage.h"

#include <QImage>

namespace {

constexpr int BLOCK_SIDE = 8;
// libjpeg's fill for a block with no coefficients, and the rounding of its colour conversion.
constexpr int MID_GREY = 128;
constexpr int GREY_TOLERANCE = 1;

bool isDataWarning(const QString &warning)
{
    return warning.startsWith(QLatin1String("Corrupt JPEG data"))
        || warning.startsWith(QLatin1String("Premature end of JPEG file"));
}

bool isMidGrey(QRgb pixel)
{
    return qAbs(qRed(pixel) - MID_GREY) <= GREY_TOLERANCE
        && qAbs(qGreen(pixel) - MID_GREY) <= GREY_TOLERANCE
        && qAbs(qBlue(pixel) - MID_GREY) <= GREY_TOLERANCE;
}

bool blockIsFlatMidGrey(const QImage &picture, int left, int top)
{
    const QRgb first = picture.pixel(left, top);
    if (!isMidGrey(first))
        return false;
    for (int y = top; y < top + BLOCK_SIDE; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = left; x < left + BLOCK_SIDE; ++x) {
            // Only the first pixel is held to the tolerance; every other pixel in the block must
            // equal it exactly.
            if (line[x] != first)
                return false;
        }
    }
    return true;
}

// Stops counting once a band's worth is found.
bool hasBandOfUndecodedBlocks(const QImage &decoded)
{
    // Other formats are converted to RGB32 first, so that each scan line can be read as QRgb
    // values.
    const QImage picture = decoded.format() == QImage::Format_RGB32
            || decoded.format() == QImage::Format_ARGB32
        ? decoded
        : decoded.convertToFormat(QImage::Format_RGB32);
    const int blocksAcross = picture.width() / BLOCK_SIDE;
    // A picture narrower or shorter than one block has no whole block to check, and partial blocks
    // at the right and bottom edges are never checked.
    if (blocksAcross == 0 || picture.height() < BLOCK_SIDE)
        return false;
    int grey = 0;
    for (int top = 0; top + BLOCK_SIDE <= picture.height(); top += BLOCK_SIDE) {
        for (int left = 0; left + BLOCK_SIDE <= picture.width(); left += BLOCK_SIDE) {
            if (blockIsFlatMidGrey(picture, left, top) && ++grey >= blocksAcross)
                return true;
        }
    }
    return false;
}

} // namespace

QString decodingDamage(const QByteArray &format, const QStringList &warnings, const QImage &picture)
{
    if (format != "jpeg" || picture.isNull())
        return QString();
    for (const QString &warning : warnings) {
        // Only the first data warning is looked at, and its answer decides the result whatever
        // later warnings say.
        if (isDataWarning(warning))
            return hasBandOfUndecodedBlocks(picture) ? warning : QString();
    }
    return QString();
}
