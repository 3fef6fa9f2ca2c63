#ifndef JPEGBANDROAD_H
#define JPEGBANDROAD_H

#include "iqfilmengineparam.h"
#include "photometadata.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

class BgrJpegDecoder;
class IQFilmBandRun;
class IQFilmEngine;
class JpegRowEncoder;

// A plain JPEG made into a JPEG with a look, band by band: the decoder writes a band of rows
// into a small ring of bands, the band gets the look as soon as it is there, and the encoder
// takes the bands in order as soon as they have it, which frees their place in the ring. The
// whole picture is never held: no memory of its size is mapped and cleared, and each band
// passes through all three while it is still in the processor's cache. On more than one
// thread the decoding runs on a thread of its own ahead of the encoding; both, and any further
// thread, give the look to the bands waiting for it whenever they have nothing else to do. The
// bytes are those of the whole-picture road: the direct reading, the engine's run on the whole
// picture and the export's encoder.
//
// The road takes a JPEG that the direct reading decodes straight into three bytes per pixel
// (see bgrjpeg.h) and that needs no turning upright; anything else, and a file whose decoding
// meets damage, goes the whole-picture road, which tells what it finds.
class JpegBandRoad
{
public:
    enum class End {
        Encoded, // bytes() hold the file, without the photo's metadata
        Damaged, // the decoding met an error or damaged data: nothing of it counts
        Stopped, // the stop was raised
        EncoderFailed, // encoderError() says why
    };

    JpegBandRoad(const QString &input, const IQFilmEngineParam &look, int quality);
    ~JpegBandRoad();
    JpegBandRoad(const JpegBandRoad &) = delete;
    JpegBandRoad &operator=(const JpegBandRoad &) = delete;

    // Opens the photo, reads its header and metadata, and readies the decoder, the look (on
    // `threads` threads, 0 for every core) and the encoder. False for a photo that does not take
    // this road.
    bool ready(int threads);
    // Runs the bands through; a raised `stop` (may be null) ends the run between two bands.
    End run(const std::atomic<bool> *stop);

    QByteArray takeBytes();
    QString encoderError() const;
    const PhotoMetadata &metadata() const { return photoMetadata; }
    QSize size() const;

private:
    struct Board;

    bool readyLook();
    End runAlone(const std::atomic<bool> *stop);
    End runAlongside(const std::atomic<bool> *stop);
    void decodeBands(Board *board);
    void lookBands(Board *board, int worker);
    // Takes a band that waits for its look and gives it the look; false when none waits.
    bool lookOneBand(Board *board, std::unique_lock<std::mutex> *lock, int worker);
    int bandRows(int band) const;
    uchar *bandInRing(int band);

    QString input;
    IQFilmEngineParam look;
    int quality;
    int threads = 1;
    int height = 0;
    QByteArray fileBytes;
    // The bands on their way, each in its place band % ringBands.
    QImage ring;
    int ringBands = 1;
    PhotoMetadata photoMetadata;
    QByteArray encoded;
    std::unique_ptr<BgrJpegDecoder> decoder;
    std::unique_ptr<IQFilmEngine> engine;
    std::unique_ptr<IQFilmBandRun> lookRun;
    std::unique_ptr<JpegRowEncoder> encoder;
};

#endif // JPEGBANDROAD_H
