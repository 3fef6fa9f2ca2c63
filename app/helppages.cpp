/*
 * Finds the help folder beside the executable or in the installed share location, and turns a page
 * name into a local file URL. A page in the subfolder named by the catalogue code is preferred
 * when it exists.
 */
#include "helppages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace HelpPages {

QString helpFolder()
{
    const QString executableFolder = QCoreApplication::applicationDirPath();
    const QStringList candidates = {
        executableFolder + QStringLiteral("/help"), // a build tree
        executableFolder + QStringLiteral("/../share/tintreel/help"), // installed
    };
    for (const QString &candidate : candidates) {
        // A candidate counts only if guide.html is in it. The first match wins, and its canonical
        // path resolves the "..".
        if (QFileInfo(candidate + QStringLiteral("/guide.html")).isFile())
            return QDir(candidate).canonicalPath();
    }
    return QString();
}

QUrl pageAddress(const QString &page, const QString &catalogueCode)
{
    const QString folder = helpFolder();
    // Returns an empty URL when neither candidate folder has the guide.
    if (folder.isEmpty())
        return QUrl();
    const QString translated = folder + QLatin1Char('/') + catalogueCode + QLatin1Char('/') + page;
    // English pages live in the folder itself. Otherwise the untranslated page is returned without
    // checking that it exists.
    if (catalogueCode != QLatin1String("en") && QFileInfo(translated).isFile())
        return QUrl::fromLocalFile(translated);
    return QUrl::fromLocalFile(folder + QLatin1Char('/') + page);
}

} // namespace HelpPages
