#include "jpegbandroad.h"

#include "bgrjpegdecoder.h"
#include "filmcatalog.h"
#include "iqfilmbandrun.h"
#include "iqfilmengine.h"
#include "jpegrowencoder.h"
#include "librarymessages.h"
#include "photolook.h"
#include "pictureencoding.h"
#include "picturesource.h"

#include <QColorSpace>
#include <QImageReader>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// One iMCU row of a 4:2:0 JPEG: a band of a 24 MP photo is some 280 KB.
constexpr int BAND_ROWS = 16;
// Bands in the ring for each thread: room for the decoding to run ahead of the encoding while
// the look catches up, small enough to stay in the cache.
constexpr int RING_BANDS_PER_THREAD = 4;

bool stopped(const std::atomic<bool> *stop)
{
    return stop && stop->load();
}

} // namespace

// What the threads of a run share: how far the decoding, the look and the encoding are.
struct JpegBandRoad::Board
{
    explicit Board(int bands) : bands(bands), looked(std::size_t(bands), false) { }

    bool lookWaiting() const { return claimed < decoded; }

    std::mutex mutex;
    std::condition_variable changed;
    const int bands;
    // Counted from the top: bands decoded, taken for the look, and encoded.
    int decoded = 0;
    int claimed = 0;
    int encoded = 0;
    std::vector<bool> looked;
    bool damaged = false;
    bool abandoned = false;
};

JpegBandRoad::JpegBandRoad(const QString &input, const IQFilmEngineParam &look, int quality)
    : input(input), look(look), quality(quality)
{
}

JpegBandRoad::~JpegBandRoad() = default;

bool JpegBandRoad::ready(int threadCount)
{
    const PictureReadingScope reading;
    PictureSource source(input);
    if (!source.open() || source.isCameraRaw() || source.reader().format() != "jpeg")
        return false;
    photoMetadata = PhotoMetadata::read(input);
    if (orientationToApply(source, photoMetadata.orientation()) != 1)
        return false;
    fileBytes = source.fileBytes();
    decoder = std::make_unique<BgrJpegDecoder>(fileBytes);
    if (!decoder->start())
        return false;
    const QSize size = decoder->size();
    height = size.height();
    const int cores = threadCount > 0 ? threadCount : QThread::idealThreadCount();
    threads = std::max(1, std::min(cores, height));
    ringBands = threads > 1 ? RING_BANDS_PER_THREAD * threads : 1;
    ring = QImage(size.width(), std::min(ringBands * BAND_ROWS, height), QImage::Format_BGR888);
    if (ring.isNull())
        return false;
    decoder->describe(&ring);
    // Untagged by the segments Qt reads, it would still be converted from a profile that exiv2
    // finds elsewhere.
    if (!ring.colorSpace().isValid() && !photoMetadata.iccProfile().isEmpty())
        return false;
    encoder = jpegRowEncoderFor(ring, height, quality, &encoded);
    return encoder && readyLook();
}

// An empty look leaves the pixels as they are, as the whole-picture road does by skipping the
// engine.
bool JpegBandRoad::readyLook()
{
    if (filmLookIsEmpty(look))
        return true;
    const int width = ring.width();
    const int bytesPerLine = int(ring.bytesPerLine());
    engine = std::make_unique<IQFilmEngine>();
    if (!readyLookInPlace(engine.get(), look, width, height, bytesPerLine).isEmpty())
        return false;
    lookRun = std::make_unique<IQFilmBandRun>(*engine, ring.bits(), width, height, bytesPerLine,
                                              threads);
    return lookRun->result() == 0;
}

JpegBandRoad::End JpegBandRoad::run(const std::atomic<bool> *stop)
{
    End end = threads > 1 ? runAlongside(stop) : runAlone(stop);
    if (end == End::Encoded && !encoder->finish())
        end = End::EncoderFailed;
    return end;
}

int JpegBandRoad::bandRows(int band) const
{
    return std::min(BAND_ROWS, height - band * BAND_ROWS);
}

uchar *JpegBandRoad::bandInRing(int band)
{
    // Taken from the ring's memory as it lies: the ring is never shared, and bits() would
    // touch its state from every thread.
    return const_cast<uchar *>(ring.constBits())
        + qsizetype(band % ringBands) * BAND_ROWS * ring.bytesPerLine();
}

JpegBandRoad::End JpegBandRoad::runAlone(const std::atomic<bool> *stop)
{
    const qsizetype bytesPerLine = ring.bytesPerLine();
    const int bands = (height + BAND_ROWS - 1) / BAND_ROWS;
    for (int band = 0; band < bands; ++band) {
        if (stopped(stop))
            return End::Stopped;
        uchar *rows = bandInRing(band);
        const int count = bandRows(band);
        if (!decoder->readRows(rows, bytesPerLine, count))
            return End::Damaged;
        if (lookRun)
            lookRun->runRows(band * BAND_ROWS, count, rows, 0);
        if (!encoder->writeRows(rows, bytesPerLine, count))
            return End::EncoderFailed;
    }
    return decoder->finish() ? End::Encoded : End::Damaged;
}

// This thread encodes, and gives a band its look when no band is ready to be encoded; the
// decoding thread does the same when the ring is full, and the threads beyond these two only
// give the look.
JpegBandRoad::End JpegBandRoad::runAlongside(const std::atomic<bool> *stop)
{
    Board board((height + BAND_ROWS - 1) / BAND_ROWS);
    std::vector<std::thread> helpers;
    try {
        helpers.emplace_back(&JpegBandRoad::decodeBands, this, &board);
    } catch (const std::system_error &) {
        ringBands = 1;
        return runAlone(stop);
    }
    try {
        for (int worker = 2; worker < threads; ++worker)
            helpers.emplace_back(&JpegBandRoad::lookBands, this, &board, worker);
    } catch (const std::system_error &) {
        // The threads there are give the look to the bands the others would have taken.
    }
    const qsizetype bytesPerLine = ring.bytesPerLine();
    End end = End::Encoded;
    std::unique_lock<std::mutex> lock(board.mutex);
    while (board.encoded < board.bands) {
        if (stopped(stop)) {
            end = End::Stopped;
            break;
        }
        board.changed.wait(lock, [&] {
            return board.damaged || board.looked[std::size_t(board.encoded)] || board.lookWaiting();
        });
        if (board.damaged) {
            end = End::Damaged;
            break;
        }
        const int band = board.encoded;
        if (!board.looked[std::size_t(band)]) {
            lookOneBand(&board, &lock, 0);
            continue;
        }
        lock.unlock();
        const bool written = encoder->writeRows(bandInRing(band), bytesPerLine, bandRows(band));
        lock.lock();
        if (!written) {
            end = End::EncoderFailed;
            break;
        }
        ++board.encoded;
        board.changed.notify_all();
    }
    board.abandoned = true;
    lock.unlock();
    board.changed.notify_all();
    for (std::thread &helper : helpers)
        helper.join();
    return end;
}

bool JpegBandRoad::lookOneBand(Board *board, std::unique_lock<std::mutex> *lock, int worker)
{
    if (!board->lookWaiting())
        return false;
    const int band = board->claimed++;
    lock->unlock();
    if (lookRun)
        lookRun->runRows(band * BAND_ROWS, bandRows(band), bandInRing(band), worker);
    lock->lock();
    board->looked[std::size_t(band)] = true;
    board->changed.notify_all();
    return true;
}

void JpegBandRoad::decodeBands(Board *board)
{
    const qsizetype bytesPerLine = ring.bytesPerLine();
    std::unique_lock<std::mutex> lock(board->mutex);
    for (int band = 0; band < board->bands; ++band) {
        // The band's place in the ring is free once the band a ring before it is encoded.
        while (!board->abandoned && band >= board->encoded + ringBands)
            if (!lookOneBand(board, &lock, 1))
                board->changed.wait(lock);
        if (board->abandoned)
            return;
        lock.unlock();
        const bool last = band == board->bands - 1;
        const bool read = decoder->readRows(bandInRing(band), bytesPerLine, bandRows(band))
            && (!last || decoder->finish());
        lock.lock();
        if (!read) {
            board->damaged = true;
            board->changed.notify_all();
            return;
        }
        board->decoded = band + 1;
        board->changed.notify_all();
    }
    lock.unlock();
    lookBands(board, 1);
}

void JpegBandRoad::lookBands(Board *board, int worker)
{
    std::unique_lock<std::mutex> lock(board->mutex);
    while (!board->abandoned && !board->damaged && board->claimed < board->bands)
        if (!lookOneBand(board, &lock, worker))
            board->changed.wait(lock);
}

QByteArray JpegBandRoad::takeBytes()
{
    return std::move(encoded);
}

QString JpegBandRoad::encoderError() const
{
    return encoder ? encoder->error() : QString();
}

QSize JpegBandRoad::size() const
{
    return decoder ? decoder->size() : QSize();
}
