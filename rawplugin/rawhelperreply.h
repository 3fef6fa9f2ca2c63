#ifndef RAWHELPERREPLY_H
#define RAWHELPERREPLY_H

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

// The helper process's answer to one request: one message, with the picture's descriptor
// beside it when a read succeeded. The plug-in trusts none of it: a helper that LibRaw has gone
// wrong in may say anything, so decode() checks every length against the message.
struct RawHelperReply
{
    // A reply never reaches this: the failure and the lines are cut to fit.
    static constexpr int MOST_BYTES = 64 * 1024;

    bool succeeded = false;
    // The picture's full size as displayed, once LibRaw has opened the file.
    QSize defaultSize { -1, -1 };
    // A successful read's picture: RGB32, four bytes a pixel, rows without padding, in the
    // shared memory whose descriptor comes with the reply.
    QSize pictureSize { -1, -1 };
    QString failure;
    // What the decoding said at debug level: the stage it took (the plug-in's own lines) and
    // what LibRaw reported (the picture libraries' lines).
    QStringList debugLines;
    QStringList libraryLines;

    QByteArray encoded() const;
    // False for bytes that are not a whole reply of this version, or whose sizes are negative.
    static bool decode(const QByteArray &bytes, RawHelperReply *reply);
};

#endif // RAWHELPERREPLY_H
