#include "filedialogs.h"

#include "imagefiles.h"

namespace {

// The common picture types and every camera RAW type, in one filter.
QString openFilter()
{
    QString filter = QStringLiteral("(*.jpg *.jpeg *.png *.bmp ");
    for (const QString &suffix : cameraRawSuffixes())
        filter += QStringLiteral("*.") + suffix + QLatin1Char(' ');
    return filter + QLatin1Char(')');
}

const QString PNG_FILTER = QStringLiteral("PNG image (*.png)");
const QString JPEG_FILTER = QStringLiteral("JPEG Image (*.jpeg *.jpg)");
const QString BMP_FILTER = QStringLiteral("Windows BMP image (*.bmp)");

QString defaultSuffixForFilter(const QString &filter)
{
    if (filter == BMP_FILTER)
        return QStringLiteral("bmp");
    if (filter == PNG_FILTER)
        return QStringLiteral("png");
    if (filter == JPEG_FILTER)
        return QStringLiteral("jpg");
    return QString();
}

} // namespace

int openFilesDialog(QWidget *parent, const QString &folder, QFileDialog::FileMode mode,
                    QStringList *paths)
{
    const QString filter = openFilter();
    QFileDialog dialog(parent, QObject::tr("Open File"), QString(), filter);
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(mode);
    dialog.selectNameFilter(filter);
    const int result = dialog.exec();
    *paths = result == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
    return result;
}

int saveFileDialog(QWidget *parent, const QString &folder, const QString &preselect, QString *path)
{
    const QString filters = PNG_FILTER + QStringLiteral(";;") + JPEG_FILTER + QStringLiteral(";;")
        + BMP_FILTER;
    QFileDialog dialog(parent, QObject::tr("Save File"), QString(), filters);
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectNameFilter(preselect.isEmpty() ? PNG_FILTER : preselect);
    // The suffix has to follow the filter while the dialog is open: the dialog completes a typed
    // name with it before it checks whether that file exists and asks before replacing it.
    dialog.setDefaultSuffix(defaultSuffixForFilter(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &filter) {
                         dialog.setDefaultSuffix(defaultSuffixForFilter(filter));
                     });
    const int result = dialog.exec();
    if (result != QDialog::Accepted) {
        path->clear();
        return result;
    }
    // The filter in force when the dialog closed decides, however it came to be selected.
    dialog.setDefaultSuffix(defaultSuffixForFilter(dialog.selectedNameFilter()));
    *path = dialog.selectedFiles().value(0);
    return result;
}
