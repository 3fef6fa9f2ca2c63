#ifndef RAWHELPERREQUEST_H
#define RAWHELPERREQUEST_H

#include <QByteArray>
#include <QSize>

// What the RAW plug-in asks of its helper process about one file: one message, with the file's
// descriptor beside it. Every request stands alone, so any helper of the pool can take it.
struct RawHelperRequest
{
    enum class Kind : quint8 {
        // Identify the file: its size, or why LibRaw cannot open it.
        Open = 1,
        // Identify it, then deliver the picture at scaledSize (full size when invalid).
        Read = 2,
    };

    Kind kind = Kind::Open;
    QSize scaledSize { -1, -1 };

    QByteArray encoded() const;
    // False for bytes that are not a whole request of this version.
    static bool decode(const QByteArray &bytes, RawHelperRequest *request);
};

#endif // RAWHELPERREQUEST_H
