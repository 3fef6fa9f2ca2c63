// Writing a 24-megapixel film picture with grain (6000 x 4000, the film's own grain): the PNG
// as Qt's writer makes it at its default compression, which the export used before, beside the
// export's PNG encoder, and the JPEG encoder alone beside the export's JPEG with the metadata
// of a camera photo; each with its file size, beside one memcpy of the picture on one thread.
// The two PNGs are decoded and compared: the pixels must be the same.
//
//   exportbench [repetitions] [photo whose metadata the JPEG keeps]

#include "applyparam.h"
#include "benchpicture.h"
#include "imageconversion.h"
#include "iqbgrdata.h"
#include "iqfilmengine.h"
#include "iqfilmengineparam.h"
#include "filmcatalog.h"
#include "photometadata.h"
#include "pictureencoding.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void report(const char *name, double ms, double floor, qint64 bytes)
{
    std::printf("%-58s %8.1f ms %7.1f x memcpy %10.1f MB\n", name, ms, ms / floor, bytes / 1e6);
}

// The bench picture through film 7 with its own grain, as the application holds a result.
QImage grainPicture()
{
    const std::vector<unsigned char> picture = makeBenchPicture();
    QImage image = benchImage(picture);
    std::unique_ptr<IQBGRData> bgr(bgrFromImage(image));
    IQFilmEngine engine;
    IQFilmEngineParam look;
    look.profile = 7;
    look.size = FILM_DEFAULT_GRAIN_SIZE;
    if (!bgr || engine.setSource(bgr->data, bgr->width, bgr->height, bgr->bytesPerLine) != 0
        || applyParam(engine, look) != 0
        || engine.process(bgr->data, bgr->width, bgr->height, bgr->bytesPerLine) != 0
        || !copyBGRIntoImage(*bgr, &image))
        std::abort();
    return image;
}

QByteArray qtPng(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(picture);
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const PhotoMetadata metadata = argc > 2 ? PhotoMetadata::read(QString::fromLocal8Bit(argv[2]))
                                            : PhotoMetadata();
    const QImage picture = grainPicture();
    const std::vector<unsigned char> raw = makeBenchPicture();
    std::vector<unsigned char> out(raw.size());
    const double floor = medianCopyMilliseconds(repetitions, raw, out);
    std::printf("24 MP film picture with grain (6000 x 4000), median of %d runs\n\n", repetitions);
    std::printf("%-58s %8.1f ms\n", "memcpy of the picture (72 MB), 1 thread", floor);

    // Each time is taken before the report reads the size its run left.
    QByteArray before, after, jpeg, kept;
    double ms = medianMilliseconds(repetitions, [&] { before = qtPng(picture); });
    report("PNG, Qt's writer at its default compression (before)", ms, floor, before.size());
    ms = medianMilliseconds(repetitions, [&] { encodePicture(picture, "png", -1, &after); });
    report("PNG, the export's encoder", ms, floor, after.size());
    std::printf("%-58s %8.2f\n", "  size after / before", double(after.size()) / before.size());
    const QImage a = QImage::fromData(before).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage::fromData(after).convertToFormat(QImage::Format_RGB32);
    std::printf("%-58s %s\n", "  same pixels", a == b && !a.isNull() ? "yes" : "NO");

    ms = medianMilliseconds(repetitions, [&] { encodePicture(picture, "jpg", -1, &jpeg); });
    report("JPEG, the encoder alone (default quality)", ms, floor, jpeg.size());
    if (!metadata.isEmpty()) {
        ms = medianMilliseconds(repetitions, [&] {
            encodePicture(picture, "jpg", -1, &kept);
            metadata.writeInto(&kept, picture.size());
        });
        report("JPEG, the encoder and the photo's metadata", ms, floor, kept.size());
        ms = medianMilliseconds(repetitions, [&] {
            encodePicture(picture, "png", -1, &kept);
            metadata.writeInto(&kept, picture.size());
        });
        report("PNG, the export's encoder and the photo's metadata", ms, floor, kept.size());
    }
    return 0;
}
