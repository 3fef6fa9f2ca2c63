/*
 * Holds the table of export formats and derives every lookup and text from it. A lookup by name
 * matches only the main suffix, a lookup by path also matches the second one, and the list texts
 * join the suffixes in table order.
 */
#include "exportformats.h"

#include <QFileInfo>
#include <QVector>

namespace {

QString listed(const QStringList &items)
{
    // An empty list gives an empty string and a single item stands alone. With three items, the
    // first two are joined by commas and the last by "or", as in "png, jpg or bmp".
    if (items.size() < 2)
        return items.join(QString());
    return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", "))
        + QStringLiteral(" or ") + items.last();
}

} // namespace

const QVector<ExportFormat> &exportFormats()
{
    // The JPEG filter names its longer suffix first, as the dialog has always shown it.
    static const QVector<ExportFormat> formats = {
        { "png", nullptr, "PNG image", true, false },
        { "jpg", "jpeg", "JPEG Image", true, true },
        { "bmp", nullptr, "Windows BMP image", false, false },
    };
    return formats;
}

const ExportFormat *exportFormatNamed(const QString &name)
{
    for (const ExportFormat &format : exportFormats()) {
        // A name matches only the main suffix, so "jpeg" finds no format here, while a path ending
        // in .jpeg does.
        if (name.compare(QLatin1String(format.suffix), Qt::CaseInsensitive) == 0)
            return &format;
    }
    return nullptr;
}

const ExportFormat *exportFormatOfPath(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    for (const ExportFormat &format : exportFormats()) {
        if (suffix.compare(QLatin1String(format.suffix), Qt::CaseInsensitive) == 0
            || (format.otherSuffix
                && suffix.compare(QLatin1String(format.otherSuffix), Qt::CaseInsensitive) == 0))
            return &format;
    }
    return nullptr;
}

QString exportFilter(const ExportFormat &format)
{
    QString patterns = QStringLiteral("*.") + QLatin1String(format.suffix);
    // The second suffix goes first, so the JPEG row gives "JPEG Image (*.jpeg *.jpg)".
    if (format.otherSuffix)
        patterns = QStringLiteral("*.") + QLatin1String(format.otherSuffix) + QLatin1Char(' ')
            + patterns;
    return QStringLiteral("%1 (%2)").arg(QLatin1String(format.filterName), patterns);
}

QString exportFormatNames()
{
    QStringList names;
    for (const ExportFormat &format : exportFormats())
        names.append(QLatin1String(format.suffix));
    return listed(names);
}

QString exportSuffixList()
{
    QStringList suffixes;
    for (const ExportFormat &format : exportFormats()) {
        suffixes.append(QStringLiteral(".") + QLatin1String(format.suffix));
        if (format.otherSuffix)
            suffixes.append(QStringLiteral(".") + QLatin1String(format.otherSuffix));
    }
    return listed(suffixes);
}
