#include "picturesource.h"

#include "camerarawformats.h"
#include "imagefiles.h"
#include "librarymessages.h"
#include "tiffpieces.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTransform>
#include <QtEndian>

#include <zlib.h>

#include <cerrno>
#include <cstring>

PictureSource::PictureSource(const QString &path) : path(path), file(path) { }

PictureSource::~PictureSource() = default;

bool PictureSource::open()
{
    routeLibraryMessages();
    const QFileInfo info(path);
    if (info.isDir()) {
        openFailure = QStringLiteral("a folder, not a picture");
        return false;
    }
    if (!info.exists()) {
        openFailure = QStringLiteral("file not found");
        return false;
    }
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        // errno names the cause (permission denied, say); Qt's text would not.
        const int error = errno;
        openFailure = error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                                 : file.errorString();
        return false;
    }
    // One wording whatever the suffix: Qt's readers would call it not a picture, LibRaw empty.
    if (file.size() == 0) {
        openFailure = QStringLiteral("the file is empty");
        return false;
    }
    openFailure = pngStructureProblem();
    if (!openFailure.isEmpty())
        return false;
    if (progressiveJpegScans() > MOST_JPEG_SCANS) {
        openFailure
            = QStringLiteral("cannot read: the JPEG has more than %1 scans").arg(MOST_JPEG_SCANS);
        return false;
    }
    chooseReader();
    if (!cameraRaw && startsLikeTiff()) {
        openFailure = tiffPiecesRefusal(file);
        if (!openFailure.isEmpty())
            return false;
    }
    return true;
}

// libpng reads the image data as a stream, so a file cut in it still gives what it has; any
// other chunk it reads into a buffer of the announced length first. A critical chunk whose
// checksum does not match, or image data cut short, makes libpng fail with its own line on
// stderr, which no handler of Qt's reader can take: such a file is refused here, in words of its
// own. (A damaged ancillary chunk libpng skips with a warning.)
QString PictureSource::pngStructureProblem()
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (file.peek(8) != signature)
        return QString();
    const qint64 size = file.size();
    qint64 at = signature.size();
    QString problem;
    bool sawImageEnd = false;
    while (problem.isEmpty() && !sawImageEnd && at + 8 <= size && file.seek(at)) {
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            break;
        const quint32 length = qFromBigEndian<quint32>(header.constData());
        const QByteArray type = header.mid(4, 4);
        const bool imageData = type == "IDAT";
        const qint64 end = at + 12 + qint64(length);
        if (end > size) {
            problem = imageData
                ? QStringLiteral("cannot read: the PNG ends inside its image data")
                : QStringLiteral("cannot read: a PNG chunk is longer than the file");
            break;
        }
        const bool critical = (uchar(type[0]) & 0x20) == 0;
        if (critical && !chunkChecksumMatches(at + 4, length))
            problem = QStringLiteral("cannot read: the PNG's %1 chunk is damaged (its checksum "
                                     "does not match)")
                          .arg(QString::fromLatin1(type));
        sawImageEnd = type == "IEND";
        at = end;
    }
    file.seek(0);
    return problem;
}

// The CRC of a chunk covers its type and data, and follows them.
bool PictureSource::chunkChecksumMatches(qint64 typeAt, quint32 length)
{
    if (!file.seek(typeAt))
        return false;
    uLong crc = crc32(0L, Z_NULL, 0);
    qint64 left = qint64(length) + 4;
    char buffer[1 << 16];
    while (left > 0) {
        const qint64 read = file.read(buffer, qMin<qint64>(left, sizeof buffer));
        if (read <= 0)
            return false;
        crc = crc32(crc, reinterpret_cast<const Bytef *>(buffer), uInt(read));
        left -= read;
    }
    const QByteArray stored = file.read(4);
    if (stored.size() < 4)
        return false;
    const quint32 expected = qFromBigEndian<quint32>(stored.constData());
    return quint32(crc) == expected;
}

int PictureSource::progressiveJpegScans()
{
    if (!file.peek(2).startsWith("\xff\xd8"))
        return 0;
    // The segments before the first scan: a start of frame says whether it is progressive.
    const qint64 size = file.size();
    qint64 at = 2;
    bool progressive = false;
    while (at + 4 <= size && file.seek(at)) {
        const QByteArray segment = file.read(4);
        if (segment.size() < 4 || uchar(segment[0]) != 0xff)
            break;
        const uchar marker = uchar(segment[1]);
        const bool startOfFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4
            && marker != 0xc8 && marker != 0xcc;
        if (startOfFrame) {
            progressive = (marker & 3) == 2;
            break;
        }
        if (marker == 0xda)
            break;
        at += 2 + (uchar(segment[2]) << 8 | uchar(segment[3]));
    }
    int scans = 0;
    if (progressive) {
        // Inside a scan's data a 0xff byte is always followed by 0x00 or a restart marker, so
        // every 0xff 0xda pair in the file starts a scan.
        file.seek(at);
        static const QByteArray startOfScan("\xff\xda", 2);
        bool endedInMarker = false;
        QByteArray block;
        while (!(block = file.read(1 << 16)).isEmpty() && scans <= MOST_JPEG_SCANS) {
            if (endedInMarker && block.startsWith('\xda'))
                ++scans;
            for (int from = block.indexOf(startOfScan); from >= 0;
                 from = block.indexOf(startOfScan, from + 2))
                ++scans;
            endedInMarker = block.endsWith('\xff');
        }
    }
    file.seek(0);
    return scans;
}

bool PictureSource::startsLikeTiff()
{
    const QByteArray head = file.peek(4);
    return head == QByteArray("II*\0", 4) || head == QByteArray("MM\0*", 4);
}

bool PictureSource::startsLikeJpegOrPng()
{
    const QByteArray head = file.peek(8);
    return head.startsWith("\xff\xd8\xff") || head == QByteArray("\x89PNG\r\n\x1a\n", 8);
}

void PictureSource::chooseReader()
{
    // With a format given and detection off, Qt asks the plug-in of that format alone and does
    // not fall back to a reader that recognises the content.
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    const bool rawSuffix = hasCameraRawSuffix(path);
    // A JPEG or PNG under a RAW name (a renamed or mislabelled export) holds no sensor data:
    // it is read by its content.
    if (rawSuffix && !startsLikeJpegOrPng() && !startsLikeTiff()) {
        cameraRaw = true;
        imageReader = std::make_unique<QImageReader>(&file, suffix);
        imageReader->setAutoDetectImageFormat(false);
        return;
    }
    if (startsLikeTiff()) {
        auto rawReader = std::make_unique<QImageReader>(
            &file, rawSuffix ? suffix : QByteArray(RAW_PROBE_FORMAT));
        rawReader->setAutoDetectImageFormat(false);
        // The plug-in keeps the file it opened for the read that follows.
        const bool raw = rawReader->canRead();
        // Under a RAW name, only content LibRaw does not take for RAW data goes to Qt's TIFF
        // reader: a RAW file LibRaw cannot develop is refused, never shown as its small preview.
        const bool notRaw = file.property(RAW_FAILURE_PROPERTY).toString()
            == QLatin1String(RAW_NOT_RAW_REASON);
        if (raw || (rawSuffix && !notRaw)) {
            cameraRaw = true;
            imageReader = std::move(rawReader);
            return;
        }
        file.setProperty(RAW_FAILURE_PROPERTY, QVariant());
        file.seek(0);
    }
    imageReader = std::make_unique<QImageReader>(&file);
}

QImageReader &PictureSource::reader()
{
    return *imageReader;
}

QByteArray PictureSource::fileBytes()
{
    const qint64 position = file.pos();
    file.seek(0);
    const QByteArray bytes = file.readAll();
    file.seek(position);
    return bytes;
}

QString PictureSource::failure() const
{
    if (!openFailure.isEmpty())
        return openFailure;
    if (!imageReader)
        return QString();
    const QVariant rawFailure = file.property(RAW_FAILURE_PROPERTY);
    if (cameraRaw || rawFailure.isValid()) {
        const QString reason = rawFailure.toString();
        if (reason.startsWith(QLatin1String(RAW_STOPPED_REASON)))
            return reason;
        return QStringLiteral("LibRaw cannot develop this RAW file: %1")
            .arg(reason.isEmpty() ? imageReader->errorString() : reason);
    }
    if (imageReader->error() == QImageReader::UnsupportedFormatError)
        return QStringLiteral("not a picture, or of a type that cannot be read");
    return QStringLiteral("cannot read: %1").arg(imageReader->errorString());
}

QString PictureSource::failure(const QStringList &decoderWarnings) const
{
    if (!openFailure.isEmpty() || !imageReader || cameraRaw || decoderWarnings.isEmpty()
        || imageReader->error() == QImageReader::UnsupportedFormatError)
        return failure();
    return QStringLiteral("cannot read: %1").arg(decoderWarnings.last());
}

QImage turnedUpright(const QImage &picture, int orientation)
{
    // What each Exif orientation asks of the stored picture to be seen upright: 2 mirrored,
    // 3 turned half round, 4 flipped, 5 flipped then turned a quarter right, 6 turned a quarter
    // right, 7 mirrored then turned a quarter right, 8 turned a quarter left.
    const bool mirror = orientation == 2 || orientation == 3 || orientation == 7;
    const bool flip = orientation == 3 || orientation == 4 || orientation == 5;
    int quarterTurns = 0;
    if (orientation >= 5 && orientation <= 7)
        quarterTurns = 1;
    else if (orientation == 8)
        quarterTurns = 3;
    QImage upright = mirror || flip ? picture.mirrored(mirror, flip) : picture;
    if (quarterTurns != 0)
        upright = upright.transformed(QTransform().rotate(90 * quarterTurns),
                                      Qt::FastTransformation);
    return upright;
}

int orientationToApply(PictureSource &source, int metadataOrientation)
{
    // The Exif orientation that asks for what Qt's reader does for a transformation, by the
    // transformation's value: none, mirror, flip, turn half round, a quarter right, mirror then
    // a quarter right, flip then a quarter right, a quarter left.
    static constexpr int ORIENTATION_OF_TRANSFORMATION[8] = { 1, 2, 4, 3, 6, 7, 5, 8 };
    const int byQt = int(source.reader().transformation()) & 7;
    return byQt == QImageIOHandler::TransformationNone ? metadataOrientation
                                                       : ORIENTATION_OF_TRANSFORMATION[byQt];
}
