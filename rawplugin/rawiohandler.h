#ifndef RAWIOHANDLER_H
#define RAWIOHANDLER_H

#include <QImageIOHandler>

#include <memory>

class RawDecoding;

// Where LibRaw runs for the handlers made from then on.
enum class RawDecodingRoad {
    // A helper process, so that a file which makes LibRaw crash or abort costs that file alone.
    HelperProcess,
    // This process: for the tests and benchmarks that look into LibRaw's stages, and for the
    // helper itself.
    ThisProcess,
};

// Reads a camera RAW file through LibRaw. A reader that asks for a scaled size smaller than the
// camera's embedded preview gets the preview, which is fast; any other read develops the raw
// data at full size. Each handler has its own opened file, so handlers on different threads
// decode independently.
class RawIOHandler : public QImageIOHandler
{
public:
    RawIOHandler();
    ~RawIOHandler() override;

    bool canRead() const override;
    // A failed read leaves its reason on the device (RAW_FAILURE_PROPERTY).
    bool read(QImage *image) override;

    bool supportsOption(ImageOption option) const override;
    QVariant option(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant &value) override;

    // Whether LibRaw can open the content. Reads the whole device; leaves it where it was.
    static bool canRead(QIODevice *device);

    static void setDecodingRoad(RawDecodingRoad road);

private:
    bool failRead(const QString &reason);

    std::unique_ptr<RawDecoding> state;
};

#endif // RAWIOHANDLER_H
