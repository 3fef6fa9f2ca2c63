#include "filedialogs.h"

#include "exportformats.h"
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

// One filter per export format, in the table's order; the first is preselected.
QStringList saveFilters()
{
    QStringList filters;
    for (const ExportFormat &format : exportFormats())
        filters.append(exportFilter(format));
    return filters;
}

QString defaultSuffixForFilter(const QString &filter)
{
    for (const ExportFormat &format : exportFormats()) {
        if (filter == exportFilter(format))
            return QLatin1String(format.suffix);
    }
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

int saveFileDialog(QWidget *parent, const QString &folder, const QString &preselect, QString *path,
                   const QString &suggestedName)
{
    const QStringList filters = saveFilters();
    QFileDialog dialog(parent, QObject::tr("Save File"), QString(),
                       filters.join(QStringLiteral(";;")));
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectNameFilter(preselect.isEmpty() ? filters.first() : preselect);
    // The suffix has to follow the filter while the dialog is open: the dialog completes a typed
    // name with it before it checks whether that file exists and asks before replacing it.
    dialog.setDefaultSuffix(defaultSuffixForFilter(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &filter) {
                         dialog.setDefaultSuffix(defaultSuffixForFilter(filter));
                     });
    if (!suggestedName.isEmpty())
        dialog.selectFile(suggestedName);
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
