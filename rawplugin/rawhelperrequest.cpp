/*
 * Packs a request into a fixed 16-byte little-endian message (magic, version, kind at byte 6,
 * scaled width and height at bytes 8 and 12) and unpacks it, refusing any other length, magic,
 * version or kind.
 */
#include "rawhelperrequest.h"

#include <QtEndian>

namespace {

constexpr quint32 REQUEST_MAGIC = 0x51525754; // "TWRQ" in little-endian bytes
constexpr quint16 VERSION = 1;
constexpr int REQUEST_BYTES = 16;

} // namespace

QByteArray RawHelperRequest::encoded() const
{
    QByteArray bytes(REQUEST_BYTES, 0);
    uchar *at = reinterpret_cast<uchar *>(bytes.data());
    qToLittleEndian(REQUEST_MAGIC, at);
    qToLittleEndian(VERSION, at + 4);
    at[6] = uchar(kind);
    qToLittleEndian(qint32(scaledSize.width()), at + 8);
    qToLittleEndian(qint32(scaledSize.height()), at + 12);
    return bytes;
}

bool RawHelperRequest::decode(const QByteArray &bytes, RawHelperRequest *request)
{
    if (bytes.size() != REQUEST_BYTES)
        return false;
    const uchar *at = reinterpret_cast<const uchar *>(bytes.constData());
    if (qFromLittleEndian<quint32>(at) != REQUEST_MAGIC
        || qFromLittleEndian<quint16>(at + 4) != VERSION)
        return false;
    // The byte is cast first, so a value naming neither kind fails the comparison with both.
    const auto kind = Kind(at[6]);
    if (kind != Kind::Open && kind != Kind::Read)
        return false;
    request->kind = kind;
    // The size is not range-checked here; an invalid one stands for the full size.
    request->scaledSize = QSize(qFromLittleEndian<qint32>(at + 8),
                                qFromLittleEndian<qint32>(at + 12));
    return true;
}
