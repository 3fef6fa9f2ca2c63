#include "rawdecodestate.h"

#include "imagebudget.h"

#include <QBuffer>
#include <QDebug>
#include <QImage>
#include <QImageReader>
#include <QIODevice>
#include <QTransform>

#include <climits>

#include <libraw/libraw.h>

namespace {

using ProcessedImage
    = std::unique_ptr<libraw_processed_image_t, void (*)(libraw_processed_image_t *)>;

ProcessedImage takeOutput(libraw_processed_image_t *output)
{
    return ProcessedImage(output, &LibRaw::dcraw_clear_mem);
}

// LibRaw checks max_raw_memory_mb against the raw buffer alone, whose layout depends on the
// camera: two bytes per pixel for a colour filter array, up to four 16-bit samples per pixel
// for other sensors. Eight bytes per pixel of the budget refuses nothing the budget allows.
constexpr qint64 RAW_BYTES_PER_PIXEL_MAX = 8;
constexpr unsigned RAW_MEMORY_LIMIT_MB = unsigned(IMAGE_PIXEL_BUDGET * RAW_BYTES_PER_PIXEL_MAX
                                                  / (qint64(1) << 20));

void setProcessingParameters(libraw_output_params_t &params)
{
    params.four_color_rgb = 1;
    params.use_camera_wb = 1;
    params.use_camera_matrix = 1;
    params.output_color = 1; // sRGB
    params.output_tiff = 0;
    params.use_fuji_rotate = 1;
    params.green_matching = 1;
    params.max_raw_memory_mb = RAW_MEMORY_LIMIT_MB;
}

bool withinRawBudget(const libraw_image_sizes_t &sizes)
{
    return withinPixelBudget(sizes.width, sizes.height)
        && withinPixelBudget(sizes.raw_width, sizes.raw_height);
}

// After a failed unpack or development, and under memory pressure even after a "successful"
// one, LibRaw hands back an output of 0 x 0 or shorter than its size says.
bool isCompleteBitmap(const libraw_processed_image_t &output)
{
    if (output.type != LIBRAW_IMAGE_BITMAP || output.width == 0 || output.height == 0)
        return false;
    // Only 8-bit samples are ever asked for; grey or RGB.
    if (output.bits != 8 || (output.colors != 1 && output.colors != 3))
        return false;
    const qint64 needed = qint64(output.width) * output.height * output.colors;
    return output.data_size >= needed && withinPixelBudget(output.width, output.height);
}

QImage imageFromBitmap(const libraw_processed_image_t &output)
{
    if (!isCompleteBitmap(output))
        return QImage();
    QImage picture(output.width, output.height, QImage::Format_RGB32);
    if (picture.isNull())
        return QImage();
    const int colors = output.colors;
    const uchar *sample = output.data;
    for (int y = 0; y < output.height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < output.width; ++x, sample += colors) {
            line[x] = colors == 3 ? qRgb(sample[0], sample[1], sample[2])
                                  : qRgb(sample[0], sample[0], sample[0]);
        }
    }
    return picture;
}

// The embedded preview is a JPEG the camera wrote, as untrusted as the rest of the file: its
// announced size is held to the budget before Qt allocates for it.
QImage imageFromJpeg(const libraw_processed_image_t &output)
{
    if (output.data_size == 0 || output.data_size > unsigned(INT_MAX))
        return QImage();
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(output.data),
                                               int(output.data_size));
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer, "jpeg");
    // LibRaw writes the camera's orientation into the preview's Exif block as well; the
    // orientation is applied once, from LibRaw's flip.
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!size.isValid() || !withinPixelBudget(size))
        return QImage();
    const QImage preview = reader.read();
    if (preview.isNull())
        return QImage();
    return preview.convertToFormat(QImage::Format_RGB32);
}

int previewRotation(int flip)
{
    switch (flip) {
    case 3:
        return 180;
    case 5:
        return -90;
    case 6:
        return 90;
    default:
        return 0;
    }
}

// LibRaw turns a developed picture upright itself, but hands the preview over as the camera
// stored it.
QImage turnedUpright(const QImage &preview, int flip)
{
    const int angle = previewRotation(flip);
    if (angle == 0 || preview.isNull())
        return preview;
    return preview.transformed(QTransform().rotate(angle), Qt::FastTransformation);
}

} // namespace

RawDecodeState::RawDecodeState() = default;

RawDecodeState::~RawDecodeState()
{
    release();
}

bool RawDecodeState::load(QIODevice *device)
{
    if (!device || device->isSequential() || !device->isReadable())
        return false;
    const qint64 position = device->pos();
    if (!device->seek(0))
        return false;
    if (raw)
        return true;
    if (!readDevice(device) || !openWithLibRaw()) {
        release();
        device->seek(position);
        return false;
    }
    return true;
}

bool RawDecodeState::probe(QIODevice *device)
{
    if (!device || device->isSequential())
        return false;
    const qint64 position = device->pos();
    const bool opened = load(device);
    device->seek(position);
    return opened;
}

bool RawDecodeState::readDevice(QIODevice *device)
{
    // Refused before reading: readAll() of a huge file throws or, from 2 GiB on, silently
    // returns nothing.
    if (device->size() > RAW_FILE_BYTES_CAP)
        return false;
    fileBytes = device->readAll();
    return !fileBytes.isEmpty() && fileBytes.size() <= RAW_FILE_BYTES_CAP;
}

bool RawDecodeState::openWithLibRaw()
{
    // Kept only once everything below has passed, so that a throw half-way leaves no processor
    // that a later load() would take for an opened file.
    auto newStream = std::make_unique<LibRaw_buffer_datastream>(fileBytes.data(),
                                                                size_t(fileBytes.size()));
    auto processor = std::make_unique<LibRaw>(LIBRAW_OPTIONS_NONE);
    setProcessingParameters(processor->imgdata.params);
    if (processor->open_datastream(newStream.get()) != LIBRAW_SUCCESS)
        return false;
    // The header alone announces the size; a few hundred bytes can ask for gigabytes.
    const libraw_image_sizes_t &sizes = processor->imgdata.sizes;
    if (!withinRawBudget(sizes))
        return false;
    defaultSize = QSize(sizes.width, sizes.height);
    if (sizes.flip == 5 || sizes.flip == 6)
        defaultSize.transpose();
    stream = std::move(newStream);
    raw = std::move(processor);
    return true;
}

void RawDecodeState::release()
{
    raw.reset();
    stream.reset();
    fileBytes.clear();
    defaultSize = QSize(-1, -1);
}

bool RawDecodeState::read(QImage *image)
{
    if (!raw || !image)
        return false;
    const QSize finalSize = scaledSize.isValid() ? scaledSize : defaultSize;
    if (finalSize.isEmpty() || !withinPixelBudget(finalSize))
        return false;
    const QImage unscaled = usesPreview(finalSize) ? decodePreview() : developRaw();
    if (unscaled.isNull())
        return false;
    if (unscaled.size() == finalSize) {
        *image = unscaled;
        return true;
    }
    const QImage scaled = unscaled.scaled(finalSize, Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation);
    if (scaled.isNull())
        return false;
    *image = scaled;
    return true;
}

// The preview is never larger than the sensor picture, so a read at full size always develops.
bool RawDecodeState::usesPreview(const QSize &finalSize) const
{
    const libraw_thumbnail_t &preview = raw->imgdata.thumbnail;
    return finalSize.width() < preview.twidth || finalSize.height() < preview.theight;
}

QImage RawDecodeState::decodePreview()
{
    qDebug("Using thumbnail");
    if (raw->unpack_thumb() != LIBRAW_SUCCESS)
        return QImage();
    int error = LIBRAW_SUCCESS;
    const ProcessedImage output = takeOutput(raw->dcraw_make_mem_thumb(&error));
    if (!output || error != LIBRAW_SUCCESS)
        return QImage();
    const QImage preview = output->type == LIBRAW_IMAGE_JPEG ? imageFromJpeg(*output)
                                                             : imageFromBitmap(*output);
    return turnedUpright(preview, raw->imgdata.sizes.flip);
}

QImage RawDecodeState::developRaw()
{
    qDebug("Decoding raw data");
    if (raw->unpack() != LIBRAW_SUCCESS || raw->dcraw_process() != LIBRAW_SUCCESS)
        return QImage();
    int error = LIBRAW_SUCCESS;
    const ProcessedImage output = takeOutput(raw->dcraw_make_mem_image(&error));
    if (!output || error != LIBRAW_SUCCESS)
        return QImage();
    return imageFromBitmap(*output);
}
