/*
 * Walks a PNG's chunks from its signature and stops at the first tEXt, zTXt or iTXt chunk whose
 * keyword names a raw Exif profile. That chunk's text is inflated when compressed, its hexadecimal
 * is turned back into bytes, and an "Exif\0\0" header is stripped. Only TIFF-structured bytes are
 * returned. The search ends empty at IEND, at a chunk longer than the rest of the file, or when a
 * seek fails.
 */
#include "pngrawprofile.h"

#include <QFile>
#include <QtEndian>

#include <zlib.h>

namespace {

// Far above any Exif block a camera writes; a text chunk beyond it is not read.
constexpr quint32 MOST_PROFILE_BYTES = 16u << 20;

bool isRawExifKeyword(const QByteArray &keyword)
{
    return keyword == "Raw profile type exif" || keyword == "Raw profile type APP1";
}

// zlib's stream in a zTXt or compressed iTXt chunk, inflated up to the bound.
QByteArray inflated(const QByteArray &compressed)
{
    QByteArray out;
    z_stream stream {};
    if (inflateInit(&stream) != Z_OK)
        return out;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    char buffer[1 << 16];
    int status = Z_OK;
    // The bound is checked before each buffer, so the result can pass MOST_PROFILE_BYTES by up to
    // one buffer (64 KiB).
    while (status == Z_OK && quint32(out.size()) < MOST_PROFILE_BYTES) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, int(sizeof buffer - stream.avail_out));
        // A buffer left partly empty while the stream has not ended means the input ran out, as in
        // a cut stream; what was inflated so far is kept.
        if (stream.avail_out != 0 && status == Z_OK)
            break;
    }
    inflateEnd(&stream);
    return out;
}

// The profile's text of a tEXt, zTXt or iTXt chunk with a raw Exif keyword; empty otherwise.
QByteArray profileText(const QByteArray &type, const QByteArray &data)
{
    const int keywordEnd = data.indexOf('\0');
    if (keywordEnd <= 0 || !isRawExifKeyword(data.left(keywordEnd)))
        return QByteArray();
    if (type == "tEXt")
        return data.mid(keywordEnd + 1);
    // Past the keyword's terminator comes one compression-method byte, then the stream.
    if (type == "zTXt")
        return inflated(data.mid(keywordEnd + 2));
    // iTXt: compression flag and method, then a language tag and a translated keyword.
    const bool compressed = data.size() > keywordEnd + 1 && data[keywordEnd + 1] != 0;
    // The compression flag sits at keywordEnd + 1 and the method at + 2, so the language tag
    // starts at + 3. The second terminator after it ends the translated keyword, and the text
    // follows.
    int at = data.indexOf('\0', keywordEnd + 3);
    at = at < 0 ? -1 : data.indexOf('\0', at + 1);
    if (at < 0)
        return QByteArray();
    const QByteArray text = data.mid(at + 1);
    return compressed ? inflated(text) : text;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "\nexif\n   1234\n4578...": the bytes, as many as the length says and the digits give.
QByteArray profileBytes(const QByteArray &text)
{
    const QList<QByteArray> head = text.trimmed().split('\n');
    if (head.size() < 3)
        return QByteArray();
    bool numeric = false;
    const quint32 length = head[1].trimmed().toUInt(&numeric);
    if (!numeric || length == 0 || length > MOST_PROFILE_BYTES)
        return QByteArray();
    // The hexadecimal digits begin right after the first occurrence of the length line in the
    // untrimmed text.
    const int digitsAt = text.indexOf(head[1]) + head[1].size();
    QByteArray bytes;
    int high = -1;
    // Whitespace between digits is skipped. An odd digit left over at the end is dropped, so "4a
    // 5" gives the single byte 0x4a.
    for (int i = digitsAt; i < text.size() && quint32(bytes.size()) < length; ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r' || c == ' ' || c == '\t')
            continue;
        const int value = hexValue(c);
        if (value < 0)
            break;
        if (high < 0) {
            high = value;
        } else {
            bytes.append(char(high << 4 | value));
            high = -1;
        }
    }
    return bytes;
}

QByteArray tiffStructureOf(QByteArray bytes)
{
    if (bytes.startsWith(QByteArray("Exif\0\0", 6)))
        bytes.remove(0, 6);
    const bool tiff = bytes.startsWith(QByteArray("II*\0", 4))
        || bytes.startsWith(QByteArray("MM\0*", 4));
    return tiff ? bytes : QByteArray();
}

} // namespace

QByteArray exifOfPngRawProfile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(8) != QByteArray("\x89PNG\r\n\x1a\n", 8))
        return QByteArray();
    for (;;) {
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            return QByteArray();
        const quint32 length = qFromBigEndian<quint32>(header.constData());
        const QByteArray type = header.mid(4, 4);
        // A chunk announcing more than the file still holds ends the search rather than being
        // read.
        if (type == "IEND" || length > quint32(file.size() - file.pos()))
            return QByteArray();
        const bool text = type == "tEXt" || type == "zTXt" || type == "iTXt";
        // A text chunk over the bound is skipped like any other chunk, and the walk goes on.
        if (text && length <= MOST_PROFILE_BYTES) {
            const QByteArray profile = profileText(type, file.read(length));
            if (!profile.isEmpty())
                return tiffStructureOf(profileBytes(profile));
        } else if (!file.seek(file.pos() + length)) {
            return QByteArray();
        }
        // The checksum is read past but not checked.
        file.read(4); // the chunk's checksum
    }
}
