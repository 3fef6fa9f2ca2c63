#include "testfiles.h"

#include <QtEndian>

namespace {

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, 0);
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc32(typed));
}

QByteArray littleEndian(quint32 value, int size)
{
    QByteArray bytes(size, 0);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xff);
    return bytes;
}

} // namespace

QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    QByteArray header = bigEndian(width) + bigEndian(height);
    header += QByteArray("\x08\x02\x00\x00\x00", 5); // 8-bit RGB, no interlace
    // A zlib stream of a few zero bytes: qCompress prefixes its own 4-byte length.
    const QByteArray data = qCompress(QByteArray(64, 0)).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", data)
        + chunk("IEND", QByteArray());
}

QByteArray tiledTiff16(quint32 tileSide, quint16 bitsPerSample, quint16 samples)
{
    enum Type : quint16 { SHORT = 3, LONG = 4 };
    struct Entry
    {
        quint16 tag;
        Type type;
        quint32 value;
    };
    const quint32 tileBytes = 16 * 16 * bitsPerSample / 8 * samples;
    constexpr quint32 entryCount = 10;
    constexpr quint32 directoryAt = 8;
    constexpr quint32 dataAt = directoryAt + 2 + 12 * entryCount + 4;
    // Sorted by tag, as TIFF asks. One bits-per-sample value stands for every sample: libtiff
    // reads a count of one as the value of all.
    const Entry entries[entryCount] = {
        { 256, SHORT, 16 }, // width
        { 257, SHORT, 16 }, // height
        { 258, SHORT, bitsPerSample }, // bits per sample
        { 259, SHORT, 1 }, // no compression
        { 262, SHORT, samples == 3 ? 2u : 1u }, // RGB or grey, black is zero
        { 277, SHORT, samples }, // samples per pixel
        { 322, LONG, tileSide }, // tile width
        { 323, LONG, tileSide }, // tile length
        { 324, LONG, dataAt }, // tile offsets
        { 325, LONG, tileBytes }, // tile byte counts
    };
    QByteArray tiff("II*\0", 4);
    tiff += littleEndian(directoryAt, 4) + littleEndian(entryCount, 2);
    for (const Entry &entry : entries)
        tiff += littleEndian(entry.tag, 2) + littleEndian(entry.type, 2) + littleEndian(1, 4)
            + littleEndian(entry.value, entry.type == SHORT ? 2 : 4)
            + QByteArray(entry.type == SHORT ? 2 : 0, 0);
    tiff += littleEndian(0, 4); // no further directory
    return tiff + QByteArray(int(tileBytes), 0);
}
