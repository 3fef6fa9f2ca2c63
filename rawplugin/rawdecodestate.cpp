#include "rawdecodestate.h"

#include "imagebudget.h"
#include "rawcancellationlink.h"
#include "rawprocessor.h"

#include <QBuffer>
#include <QDebug>
#include <QImage>
#include <QImageReader>
#include <QIODevice>
#include <QLoggingCategory>
#include <QTransform>

#include <climits>

#include <libraw/libraw.h>

// LibRaw's reports join those of the other picture libraries: debug level, off unless asked for.
Q_LOGGING_CATEGORY(lcLibRaw, "tintreel.libraries", QtInfoMsg)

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

QImage imageFromBitmap(const libraw_processed_image_t &output,
                       const RawDecodeState::PictureAllocator &allocate)
{
    if (!isCompleteBitmap(output))
        return QImage();
    const QSize size(output.width, output.height);
    QImage picture = allocate ? allocate(size) : QImage(size, QImage::Format_RGB32);
    if (picture.isNull() || picture.size() != size || picture.format() != QImage::Format_RGB32)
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

QString cancelledReason()
{
    return QStringLiteral("cancelled");
}

QString librawReason(int code)
{
    return QString::fromLatin1(libraw_strerror(code));
}

void reportDataError(void *state, const char *, const int offset)
{
    static_cast<RawDecodeState *>(state)->noteDataError(offset);
}

// How much of the bottom of the sensor data must be untouched for the data to count as ending
// early: a decoder that runs out of data stops and leaves the rest of the buffer as it was
// allocated, zero. Real sensors put noise, and most a black level, in every row.
constexpr int EMPTY_TAIL_FRACTION = 16;

// samplesPerRow: the row pitch in samples, padding included.
template <typename Sample>
bool tailIsZero(const Sample *samples, qint64 samplesPerRow, int rows)
{
    const int tailRows = qMax(1, rows / EMPTY_TAIL_FRACTION);
    const Sample *tail = samples + samplesPerRow * (rows - tailRows);
    const qint64 count = samplesPerRow * tailRows;
    for (qint64 i = 0; i < count; ++i) {
        if (tail[i] != 0)
            return false;
    }
    return true;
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

// LibRaw recycles a processor it was cancelled in: the file is opened again by the next load().
bool RawDecodeState::failCancelled()
{
    release();
    return fail(cancelledReason());
}

void RawDecodeState::noteDataError(int offset)
{
    if (dataError)
        return;
    dataError = true;
    dataErrorOffset = offset;
    qCDebug(lcLibRaw, "LibRaw: %s", qPrintable(dataErrorReason()));
}

QString RawDecodeState::dataErrorReason() const
{
    // LibRaw's own words for the two cases.
    return dataErrorOffset < 0 ? QStringLiteral("Unexpected end of file")
                               : QStringLiteral("data corrupted at %1").arg(dataErrorOffset);
}

bool RawDecodeState::load(QIODevice *device)
{
    if (!device || device->isSequential() || !device->isReadable())
        return fail(QStringLiteral("the file cannot be read"));
    const qint64 position = device->pos();
    if (!device->seek(0))
        return fail(QStringLiteral("the file cannot be read"));
    if (raw)
        return true;
    if (!readDevice(device) || !openWithLibRaw()) {
        release();
        device->seek(position);
        return false;
    }
    return true;
}

bool RawDecodeState::loadBytes(QByteArray bytes)
{
    release();
    if (bytes.isEmpty())
        return fail(QStringLiteral("the file is empty"));
    if (bytes.size() > RAW_FILE_BYTES_CAP)
        return fail(rawFileOverCapError());
    fileBytes = std::move(bytes);
    if (!openWithLibRaw()) {
        release();
        return false;
    }
    return true;
}

bool RawDecodeState::readDevice(QIODevice *device)
{
    if (RawCancellationLink::currentReadCancelled())
        return fail(cancelledReason());
    // Refused before reading: readAll() of a huge file throws or, from 2 GiB on, silently
    // returns nothing.
    if (device->size() > RAW_FILE_BYTES_CAP)
        return fail(rawFileOverCapError());
    fileBytes = device->readAll();
    if (fileBytes.isEmpty())
        return fail(QStringLiteral("the file is empty"));
    return fileBytes.size() <= RAW_FILE_BYTES_CAP;
}

bool RawDecodeState::openWithLibRaw()
{
    // Kept only once everything below has passed, so that a throw half-way leaves no processor
    // that a later load() would take for an opened file.
    auto newStream = std::make_unique<LibRaw_buffer_datastream>(fileBytes.data(),
                                                                size_t(fileBytes.size()));
    auto processor = std::make_unique<RawProcessor>();
    setProcessingParameters(processor->imgdata.params);
    // Also keeps LibRaw from printing its own line for each damaged file.
    processor->set_dataerror_handler(reportDataError, this);
    dataError = false;
    const RawCancellationLink link(processor.get());
    const int opened = processor->open_datastream(newStream.get());
    if (link.cancelled())
        return fail(cancelledReason());
    // LibRaw reads from memory here: its input/output error is a read past the end, of a file
    // too short for what its first bytes made LibRaw take it for.
    if (opened == LIBRAW_IO_ERROR && !dataError)
        return fail(QStringLiteral("not a RAW file, or too short to be one"));
    if (opened != LIBRAW_SUCCESS)
        return fail(dataError ? dataErrorReason() : librawReason(opened));
    // The header alone announces the size; a few hundred bytes can ask for gigabytes.
    const libraw_image_sizes_t &sizes = processor->imgdata.sizes;
    if (!withinRawBudget(sizes))
        return fail(pixelBudgetError(qMax(sizes.width, sizes.raw_width),
                                     qMax(sizes.height, sizes.raw_height)));
    if (!processor->opcodeListFitsIn(fileBytes))
        return fail(QStringLiteral("its opcode list announces more opcodes than the file holds"));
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
    if (RawCancellationLink::currentReadCancelled())
        return failCancelled();
    const QSize finalSize = scaledSize.isValid() ? scaledSize : defaultSize;
    if (finalSize.isEmpty())
        return fail(QStringLiteral("no picture size"));
    if (!withinPixelBudget(finalSize))
        return fail(pixelBudgetError(finalSize.width(), finalSize.height()));
    const QImage picture = pictureAt(finalSize);
    // Also when LibRaw finished before the cancellation reached it: an abandoned read delivers
    // nothing.
    if (RawCancellationLink::currentReadCancelled())
        return failCancelled();
    if (picture.isNull())
        return false;
    *image = picture;
    return true;
}

QImage RawDecodeState::pictureAt(const QSize &finalSize)
{
    const QImage unscaled = usesPreview(finalSize) ? decodePreview()
                                                   : developRaw(developsAtHalfSize(finalSize));
    if (unscaled.isNull() || unscaled.size() == finalSize)
        return unscaled;
    const QImage scaled = unscaled.scaled(finalSize, Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation);
    if (scaled.isNull())
        fail(QStringLiteral("not enough memory for the picture"));
    return scaled;
}

// A picture wanted at half the sensor's size or less (a thumbnail of a file without a preview)
// is developed at half size: LibRaw takes each 2 x 2 block of the colour filter array as one
// pixel, a quarter of the pixels and no interpolation, and the scaling makes the rest. The
// steps of a development that nothing can cancel shrink with it, so a strip of such files stops
// sooner when the window closes.
bool RawDecodeState::developsAtHalfSize(const QSize &finalSize) const
{
    return scaledSize.isValid() && finalSize.width() * 2 <= defaultSize.width()
        && finalSize.height() * 2 <= defaultSize.height();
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
    dataError = false;
    const RawCancellationLink link(raw.get());
    const int unpacked = raw->unpack_thumb();
    if (unpacked != LIBRAW_SUCCESS) {
        fail(dataError ? dataErrorReason() : librawReason(unpacked));
        return QImage();
    }
    if (link.cancelled())
        return QImage();
    int error = LIBRAW_SUCCESS;
    const ProcessedImage output = takeOutput(raw->dcraw_make_mem_thumb(&error));
    if (!output || error != LIBRAW_SUCCESS || dataError) {
        fail(dataError ? dataErrorReason() : librawReason(error));
        return QImage();
    }
    const QImage preview = output->type == LIBRAW_IMAGE_JPEG
        ? imageFromJpeg(*output)
        : imageFromBitmap(*output, allocatePicture);
    if (preview.isNull())
        fail(QStringLiteral("the embedded preview cannot be decoded"));
    return turnedUpright(preview, raw->imgdata.sizes.flip);
}

QImage RawDecodeState::developRaw(bool halfSize)
{
    qDebug("Decoding raw data");
    raw->imgdata.params.half_size = halfSize ? 1 : 0;
    // Before LibRaw decodes garbage from beyond the end; the preview stays readable.
    if (!raw->sensorDataFitsIn(fileBytes.size())) {
        fail(QStringLiteral("the file ends before its sensor data"));
        return QImage();
    }
    dataError = false;
    const RawCancellationLink link(raw.get());
    const int unpacked = raw->unpack();
    if (unpacked != LIBRAW_SUCCESS) {
        fail(dataError ? dataErrorReason() : librawReason(unpacked));
        return QImage();
    }
    // A cancellation between LibRaw's calls reaches no check of LibRaw's own until the first
    // progress report of the development, after its longest uncancellable step.
    if (link.cancelled())
        return QImage();
    // A picture developed from damaged or missing data is garbage (black with stripes, noise):
    // LibRaw's report of the damage fails the read, as does a sensor buffer left empty at the
    // bottom, where a decoder stopped without saying so.
    if (!unpackedDataComplete())
        return QImage();
    const int processed = raw->dcraw_process();
    if (processed != LIBRAW_SUCCESS || dataError) {
        fail(dataError ? dataErrorReason() : librawReason(processed));
        return QImage();
    }
    if (link.cancelled())
        return QImage();
    int error = LIBRAW_SUCCESS;
    const ProcessedImage output = takeOutput(raw->dcraw_make_mem_image(&error));
    if (!output || error != LIBRAW_SUCCESS) {
        fail(librawReason(error));
        return QImage();
    }
    if (link.cancelled())
        return QImage();
    const QImage picture = imageFromBitmap(*output, allocatePicture);
    if (picture.isNull())
        fail(QStringLiteral("LibRaw gave no complete picture"));
    return picture;
}

bool RawDecodeState::unpackedDataComplete()
{
    if (dataError)
        return fail(dataErrorReason());
    const libraw_rawdata_t &data = raw->imgdata.rawdata;
    const int rows = data.sizes.raw_height;
    const qint64 rowBytes = data.sizes.raw_pitch;
    if (rows <= 0 || rowBytes <= 0)
        return fail(QStringLiteral("the file holds no sensor data"));
    bool emptyTail = false;
    if (data.raw_image)
        emptyTail = tailIsZero(data.raw_image, rowBytes / 2, rows);
    else if (data.color3_image)
        emptyTail = tailIsZero(data.color3_image[0], rowBytes / 2, rows);
    else if (data.color4_image)
        emptyTail = tailIsZero(data.color4_image[0], rowBytes / 2, rows);
    else if (data.float_image)
        emptyTail = tailIsZero(data.float_image, rowBytes / 4, rows);
    if (emptyTail)
        return fail(QStringLiteral("the sensor data ends early"));
    return true;
}
