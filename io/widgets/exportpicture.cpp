#include "exportpicture.h"

#include "filedialogs.h"
#include "imageexport.h"
#include "iqsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>

namespace {

void showWriteFailure(QWidget *parent, const QString &path, const QString &reason)
{
    // Translated under the editing frame, which shows this message when it saves.
    const QString text = QCoreApplication::translate("IQEditingFrame", "Cannot write %1: %2")
                             .arg(QDir::toNativeSeparators(path), reason);
    QMessageBox::information(parent, QGuiApplication::applicationDisplayName(), text);
}

} // namespace

int exportPicture(QWidget *parent, const QImage &picture)
{
    QString path;
    if (saveFileDialog(parent, lastSaveDir(), QString(), &path) != QDialog::Accepted)
        return 0;
    const QString reason = writePictureFile(picture, path);
    if (!reason.isEmpty())
        showWriteFailure(parent, path, reason);
    setLastSaveDir(QFileInfo(path).path());
    return reason.isEmpty() ? 1 : 0;
}
