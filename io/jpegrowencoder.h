#ifndef JPEGROWENCODER_H
#define JPEGROWENCODER_H

#include <QByteArray>
#include <QString>

#include <memory>

class QImage;

// libjpeg's encoder for a caller that hands the picture over a band of rows at a time, from
// memory of its own, while the later rows are still being made. The picture is described by
// `like` (its width, format and resolution; the rows themselves come with writeRows) and has
// `height` rows. Its format must be QImage::Format_BGR888 or a 32-bit format that libjpeg reads
// as blue, green, red and one byte more. Handed over in bands or all at once, the bytes are the
// same: libjpeg's baseline at `quality` (-1 for 75), the resolution in the JFIF header as Qt's
// writer puts it, and `profileSegment` (the payload of an APP2 segment) when not empty.
class JpegRowEncoder
{
public:
    JpegRowEncoder(const QImage &like, int height, int quality, const QByteArray &profileSegment,
                   QByteArray *bytes);
    ~JpegRowEncoder();
    JpegRowEncoder(const JpegRowEncoder &) = delete;
    JpegRowEncoder &operator=(const JpegRowEncoder &) = delete;

    // Encodes the next `count` rows, which lie at `rows`, a bytesPerLine apart; the header comes
    // with the first call. False once libjpeg failed; error() then says why.
    bool writeRows(const uchar *rows, qsizetype bytesPerLine, int count);
    // Writes the end of the stream once every row is written; `bytes` then hold the file.
    bool finish();
    // libjpeg's reason, "JPEG: ..."; empty while all went well.
    QString error() const;

private:
    struct Compression;
    bool start();

    std::unique_ptr<Compression> compression;
};

#endif // JPEGROWENCODER_H
