#ifndef RAWTESTFILES_H
#define RAWTESTFILES_H

#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QString>

// Small files live in tests/data; the large camera files stay in the shared test material,
// which a machine may not have: tests that need one of those skip, saying which.
QString dataFile(const char *name);
QString materialFile(const char *relative);

#define SKIP_UNLESS_PRESENT(path)                                                              \
    do {                                                                                       \
        if (!QFileInfo::exists(path))                                                          \
            QSKIP(qPrintable(QStringLiteral("%1 is missing (shared test material)").arg(path))); \
    } while (false)

// Quarters red, green, blue and white from the top left: any turn or mirror shows.
QImage quarteredPicture(const QSize &size);
QByteArray jpegBytes(const QImage &image);

#endif // RAWTESTFILES_H
