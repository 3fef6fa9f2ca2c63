#ifndef TESTFILES_H
#define TESTFILES_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Paths of test pictures: small ones ship with the tests, large real ones are read from the
// shared material folder beside the repository when it is there.
inline QString testData(const QString &name)
{
    return QStringLiteral(TINTREEL_TEST_DATA) + '/' + name;
}

inline QString material(const QString &name)
{
    return QStringLiteral(TINTREEL_MATERIAL) + '/' + name;
}

// A machine may lack the shared material: a test that needs a file of it skips, saying which.
#define SKIP_UNLESS_PRESENT(path) \
    do { \
        if (!QFileInfo::exists(path)) \
            QSKIP(qPrintable(QStringLiteral("%1 is missing (shared test material)").arg(path))); \
    } while (false)

// A PNG whose header announces width x height, with almost no data behind it.
QByteArray pngHeaderOnly(quint32 width, quint32 height);

// An uncompressed 16 x 16 TIFF in tiles of tileSide pixels a side (a multiple of 16), with
// samples of bitsPerSample bits each (grey for one sample, RGB for three), its single tile
// holding zeros as far as the file goes: a few hundred bytes whatever the tile's size.
QByteArray tiledTiff16(quint32 tileSide, quint16 bitsPerSample, quint16 samples);

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The file's bytes, or nothing when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#endif // TESTFILES_H
