#ifndef FILEDIALOGS_H
#define FILEDIALOGS_H

#include <QFileDialog>
#include <QString>
#include <QStringList>

// The open and save dialogs. Both run modally on the interface thread and return the dialog's
// result (QDialog::Accepted or QDialog::Rejected); an empty folder leaves the dialog's own start
// folder.

// Lists only the picture types the application opens; paths is emptied when the dialog is
// rejected.
int openFilesDialog(QWidget *parent, const QString &folder, QFileDialog::FileMode mode,
                    QStringList *paths);

// Offers PNG, JPEG and BMP and preselects preselect, or PNG when it is empty. A name typed
// without an extension receives the selected filter's. `suggestedName` (without an extension)
// stands in the name field when the dialog opens.
int saveFileDialog(QWidget *parent, const QString &folder, const QString &preselect, QString *path,
                   const QString &suggestedName = QString());

#endif // FILEDIALOGS_H
