#ifndef BGRJPEGDECODER_H
#define BGRJPEGDECODER_H

#include <QByteArray>
#include <QImage>

#include <memory>

// The decoding behind decodeBgrJpeg (see bgrjpeg.h), for a caller that takes the picture a band
// of rows at a time, into memory of its own, while the later rows are still being decoded:
// start() reads the header, after which the size, resolution and colour tag are known; each
// readRows() decodes the next rows. The pixels are those of decodeBgrJpeg, however the rows are
// asked for.
class BgrJpegDecoder
{
public:
    // `bytes`, the whole file, must outlive the decoder. The pixels come in `format`:
    // QImage::Format_BGR888, or QImage::Format_RGB32 (blue, green, red, then 0xff).
    explicit BgrJpegDecoder(const QByteArray &bytes, QImage::Format format = QImage::Format_BGR888);
    ~BgrJpegDecoder();
    BgrJpegDecoder(const BgrJpegDecoder &) = delete;
    BgrJpegDecoder &operator=(const BgrJpegDecoder &) = delete;

    // Decodes at 1/2, 1/4 or 1/8 of the size (the decoder's own smaller scales) instead of the
    // full size; before start().
    void setScale(int denominator);
    // Reads the header and starts the decoding; false for a file that does not qualify or a
    // picture beyond the pixel budget.
    bool start();
    // The size of the decoded picture, once started.
    QSize size() const;
    // Gives a picture of the decoded pixels the resolution and colour tag decodeBgrJpeg gives.
    void describe(QImage *picture) const;
    // Decodes the next `count` rows into `rows`, a bytesPerLine apart. False at an error or a
    // warning about damaged data: the picture is not the file's then, and decodeBgrJpeg would have
    // given up on it.
    bool readRows(uchar *rows, qsizetype bytesPerLine, int count);
    int rowsRead() const;
    // Reads the end of the stream once every row is read; false where readRows() would be.
    bool finish();

private:
    struct Decompression;

    std::unique_ptr<Decompression> decompression;
};

#endif // BGRJPEGDECODER_H
