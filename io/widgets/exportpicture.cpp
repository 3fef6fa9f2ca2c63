/*
 * Runs a picture export from the interface: a save dialog picks the path and remembers its folder,
 * writePicture encodes the image with the photo's metadata, and the write result becomes at most
 * one message box. A write error wins over a metadata problem, and only a write error counts as a
 * failed export. The English reason in the result is shown through ReasonTranslation, inside a
 * sentence translated under the editing frame's context.
 */
#include "exportpicture.h"
#include "reasontranslation.h"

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
                             .arg(QDir::toNativeSeparators(path),
                                  ReasonTranslation::translated(reason));
    QMessageBox::information(parent, QGuiApplication::applicationDisplayName(), text);
}

void showMetadataProblem(QWidget *parent, const QString &path, const QString &problem)
{
    const QString text
        = QCoreApplication::translate("IQEditingFrame",
                                      "%1 was saved, but not all of the photo's metadata was "
                                      "kept: %2")
              .arg(QDir::toNativeSeparators(path), ReasonTranslation::translated(problem));
    QMessageBox::information(parent, QGuiApplication::applicationDisplayName(), text);
}

} // namespace

bool chooseExportPath(QWidget *parent, const QString &suggestedName, QString *path)
{
    if (saveFileDialog(parent, lastSaveDir(), QString(), path, suggestedName) != QDialog::Accepted)
        return false;
    // The folder part of the chosen file is stored, e.g. "/pics/out.png" gives "/pics"; a
    // cancelled dialog leaves the remembered folder unchanged.
    setLastSaveDir(QFileInfo(*path).path());
    return true;
}

bool reportExport(QWidget *parent, const QString &path, const PictureWriteResult &written)
{
    // The error is tested first, so when a result carries both texts only the write failure is
    // shown.
    if (!written.error.isEmpty())
        showWriteFailure(parent, path, written.error);
    else if (!written.metadataProblem.isEmpty())
        showMetadataProblem(parent, path, written.metadataProblem);
    // A metadata problem alone still returns true, because the file was written.
    return written.error.isEmpty();
}

int exportPicture(QWidget *parent, const QImage &picture, const PhotoMetadata &metadata,
                  const QString &suggestedName)
{
    QString path;
    if (!chooseExportPath(parent, suggestedName, &path))
        return 0;
    PictureExportOptions options;
    options.metadata = metadata;
    // The path is only used after the dialog was accepted; a cancel returns 0 before anything is
    // encoded.
    return reportExport(parent, path, writePicture(picture, path, options)) ? 1 : 0;
}
