/*
 * Encodes and decodes the helper's reply: a 24-byte little-endian header holding magic, version,
 * the success flag at byte 6 and the two sizes at bytes 8 and 16, then the failure text and two
 * lists of lines, each text a 4-byte length followed by its UTF-8 bytes. encoded() cuts texts so
 * the whole stays within MOST_BYTES. decode() checks the header by hand, then reads the rest with
 * ReplyReader, which checks each length against what remains and requires the message to end right
 * after the last list.
 */
#include "rawhelperreply.h"

#include <QtEndian>

namespace {

constexpr quint32 REPLY_MAGIC = 0x50525754; // "TWRP" in little-endian bytes
constexpr quint16 VERSION = 1;
constexpr int HEADER_BYTES = 24;
constexpr int MOST_FAILURE_CHARACTERS = 1000;
constexpr int MOST_LINE_CHARACTERS = 500;

void appendNumber(QByteArray *bytes, quint32 value)
{
    uchar number[4];
    qToLittleEndian(value, number);
    bytes->append(reinterpret_cast<const char *>(number), 4);
}

void appendText(QByteArray *bytes, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    appendNumber(bytes, quint32(utf8.size()));
    bytes->append(utf8);
}

// As many lines as fit in what is left of a reply, each cut to a length a line may have.
void appendLines(QByteArray *bytes, const QStringList &lines)
{
    QByteArray encoded;
    quint32 count = 0;
    for (const QString &line : lines) {
        QByteArray one;
        // left() counts UTF-16 characters, so a cut line still takes up to 1500 UTF-8 bytes plus
        // its length.
        appendText(&one, line.left(MOST_LINE_CHARACTERS));
        // Room for the count of lines that may follow.
        if (bytes->size() + 4 + encoded.size() + one.size() + 4 > RawHelperReply::MOST_BYTES)
            break;
        // The first line that does not fit ends the list, so any shorter lines after it are
        // dropped too.
        encoded += one;
        ++count;
    }
    // The count goes before the lines it counts, which is why they are gathered apart first.
    appendNumber(bytes, count);
    bytes->append(encoded);
}

// Reads a reply front to back; every read fails once one has run past the end.
class ReplyReader
{
public:
    explicit ReplyReader(const QByteArray &bytes) : bytes(bytes) { }

    bool number(quint32 *value)
    {
        if (bytes.size() - at < 4)
            return false;
        *value = qFromLittleEndian<quint32>(bytes.constData() + at);
        at += 4;
        return true;
    }

    bool text(QString *value)
    {
        quint32 length = 0;
        // The length is compared unsigned against what is left, so a claimed length such as
        // 0xFFFFFFFF fails instead of turning negative as an int.
        if (!number(&length) || length > quint32(bytes.size() - at))
            return false;
        *value = QString::fromUtf8(bytes.constData() + at, int(length));
        at += int(length);
        return true;
    }

    bool lines(QStringList *value)
    {
        quint32 count = 0;
        if (!number(&count))
            return false;
        // Each line takes four bytes at least, so a count the message cannot hold fails
        // before anything is reserved for it.
        if (count > quint32(bytes.size() - at) / 4)
            return false;
        for (quint32 i = 0; i < count; ++i) {
            QString line;
            if (!text(&line))
                return false;
            value->append(line);
        }
        return true;
    }

    bool atEnd() const { return at == bytes.size(); }

private:
    const QByteArray &bytes;
    // Reading starts after the header, which decode() checks on its own.
    int at = HEADER_BYTES;
};

QSize sizeAt(const char *at)
{
    return QSize(qFromLittleEndian<qint32>(at), qFromLittleEndian<qint32>(at + 4));
}

void putSize(char *at, const QSize &size)
{
    qToLittleEndian(qint32(size.width()), at);
    qToLittleEndian(qint32(size.height()), at + 4);
}

} // namespace

QByteArray RawHelperReply::encoded() const
{
    QByteArray bytes(HEADER_BYTES, 0);
    char *at = bytes.data();
    qToLittleEndian(REPLY_MAGIC, at);
    qToLittleEndian(VERSION, at + 4);
    // Byte 7 stays zero, as the array was filled with zeros.
    at[6] = succeeded ? 1 : 0;
    putSize(at + 8, defaultSize);
    putSize(at + 16, pictureSize);
    appendText(&bytes, failure.left(MOST_FAILURE_CHARACTERS));
    appendLines(&bytes, debugLines);
    appendLines(&bytes, libraryLines);
    return bytes;
}

bool RawHelperReply::decode(const QByteArray &bytes, RawHelperReply *reply)
{
    if (bytes.size() < HEADER_BYTES || bytes.size() > MOST_BYTES)
        return false;
    const char *at = bytes.constData();
    // Any flag byte but 0 or 1 is refused rather than read as true.
    if (qFromLittleEndian<quint32>(at) != REPLY_MAGIC
        || qFromLittleEndian<quint16>(at + 4) != VERSION || uchar(at[6]) > 1)
        return false;
    // Decoded into a local, so *reply is only overwritten once the whole message checks out.
    RawHelperReply decoded;
    decoded.succeeded = at[6] == 1;
    decoded.defaultSize = sizeAt(at + 8);
    decoded.pictureSize = sizeAt(at + 16);
    // -1 passes, being what an unset size holds; anything below it is refused.
    const auto negative = [](const QSize &size) { return size.width() < -1 || size.height() < -1; };
    if (negative(decoded.defaultSize) || negative(decoded.pictureSize))
        return false;
    // The final atEnd() refuses trailing bytes, so only a message laid out exactly as encoded()
    // builds it is accepted.
    ReplyReader reader(bytes);
    if (!reader.text(&decoded.failure) || !reader.lines(&decoded.debugLines)
        || !reader.lines(&decoded.libraryLines) || !reader.atEnd())
        return false;
    *reply = std::move(decoded);
    return true;
}
