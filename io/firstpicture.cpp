#include "firstpicture.h"

#include "bgrjpeg.h"
#include "imagebudget.h"
#include "imageconversion.h"
#include "photometadata.h"
#include "picturereader.h"
#include "picturesource.h"

#include <QImageReader>

namespace {

// A photo this much larger than the box, in each direction, is worth a smaller decoding first.
constexpr int WORTH_IT = 2;

bool turnsAQuarter(QImageIOHandler::Transformations transformation)
{
    return transformation & QImageIOHandler::TransformationRotate90;
}

// The size the decoder delivers before it turns the picture upright.
QSize decodedSize(const QSize &uprightSize, bool turned)
{
    return turned ? uprightSize.transposed() : uprightSize;
}

// The decoder's smallest scale that gives a picture at least `wanted` large; libjpeg rounds its
// sizes up.
int scaleDenominatorFor(const QSize &stored, const QSize &wanted)
{
    for (int denominator : { 8, 4, 2 })
        if ((stored.width() + denominator - 1) / denominator >= wanted.width()
            && (stored.height() + denominator - 1) / denominator >= wanted.height())
            return denominator;
    return 1;
}

FirstPicture readChecked(const QString &path, const QSize &box)
{
    PictureSource source(path);
    if (!source.open())
        return {};
    QImageReader &reader = source.reader();
    if (!source.isCameraRaw() && reader.format() != "jpeg")
        return {};
    reader.setAutoTransform(true);
    // Qt turns JPEG files upright by the tag it reads; one whose tag only exiv2 reads is turned
    // here, as the full read does.
    const int orientationLeftToUs = source.isCameraRaw()
            || reader.transformation() != QImageIOHandler::TransformationNone
        ? 1
        : PhotoMetadata::read(path).orientation();
    const bool turned = turnsAQuarter(reader.transformation()) || orientationLeftToUs >= 5;
    // A RAW file's size is upright already; a JPEG's is as it is stored.
    const QSize stored = reader.size();
    if (!stored.isValid() || !withinPixelBudget(stored))
        return {};
    const QSize upright = source.isCameraRaw() ? stored : decodedSize(stored, turned);
    if (upright.width() < WORTH_IT * box.width() && upright.height() < WORTH_IT * box.height())
        return {};
    double width = 0, height = 0;
    fitScale(upright, QRect(QPoint(), box), &width, &height);
    const QSize fitted(qMax(1, int(width)), qMax(1, int(height)));
    // A development at half size is the smallest LibRaw makes without a preview: a picture
    // larger than that would take the full development the full read is already making.
    if (source.isCameraRaw()
        && (fitted.width() * 2 > upright.width() || fitted.height() * 2 > upright.height()))
        return {};
    if (!source.isCameraRaw()) {
        const QImage direct = decodeBgrJpeg(source.fileBytes(), QImage::Format_RGB32,
                                            scaleDenominatorFor(stored,
                                                                decodedSize(fitted, turned)));
        if (!direct.isNull())
            return { turnedUpright(direct, orientationToApply(source, orientationLeftToUs)),
                     upright };
    }
    reader.setScaledSize(source.isCameraRaw() ? fitted : decodedSize(fitted, turned));
    QImage picture;
    if (!reader.read(&picture))
        return {};
    if (orientationLeftToUs > 1)
        picture = turnedUpright(picture, orientationLeftToUs);
    picture = toSrgb(std::move(picture), QByteArray());
    if (picture.isNull())
        return {};
    return { picture, upright };
}

} // namespace

FirstPicture readFirstPicture(const QString &path, const QSize &box)
{
    if (box.isEmpty())
        return {};
    try {
        return readChecked(path, box);
    } catch (...) {
        return {};
    }
}
