#ifndef RAWIOHANDLER_H
#define RAWIOHANDLER_H

#include <QImageIOHandler>

#include <memory>

class RawDecodeState;

// Reads a camera RAW file through LibRaw. A reader that asks for a scaled size smaller than the
// camera's embedded preview gets the preview, which is fast; any other read develops the raw
// data at full size. Each handler owns its LibRaw processor, so handlers on different threads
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

private:
    bool failRead(const QString &reason);

    std::unique_ptr<RawDecodeState> state;
};

#endif // RAWIOHANDLER_H
