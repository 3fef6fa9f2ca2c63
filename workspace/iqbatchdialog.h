#ifndef IQBATCHDIALOG_H
#define IQBATCHDIALOG_H

#include "iqfilmengineparam.h"
#include "lookpresetstore.h"
#include "photojob.h"

#include <QDialog>
#include <QPointer>

class BatchRun;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

// File > Batch: one look (the photo on show's, or a preset) on every photo of the strip or on
// the selected ones, written into a folder in one format with a name pattern, on worker threads
// through the command line's batch road. It asks once before overwriting files, shows the file
// being written with a progress bar and Cancel, and ends with a summary that names every photo
// that failed and why. The window stays usable meanwhile: the dialog is not modal.
class IQBatchDialog : public QDialog
{
    Q_OBJECT

public:
    explicit IQBatchDialog(QWidget *parent = nullptr);
    ~IQBatchDialog() override;

    // The photos of the strip in its order, the rows selected in it, and the look on show.
    void setPhotos(const QStringList &paths, const QVector<int> &selectedRows,
                   const IQFilmEngineParam &lookOnShow);
    // The look on show changed while the dialog is open; a running batch keeps its own.
    void setLookOnShow(const IQFilmEngineParam &look);
    // Where the user's presets are kept; the user's data folder unless a test says otherwise.
    void setPresetFolder(const QString &folder);

    bool isRunning() const;
    // Stops a running batch and waits until its photos in progress have ended.
    void stopAndWait();
    // The summary shown at the end.
    QString summary() const;

    // The output of a photo: its name with the suffix, in the folder, in the format.
    static QString outputPath(const QString &input, const QString &folder, const QString &suffix,
                              const QString &format);

signals:
    // A batch ended (all done, or stopped), its summary shown.
    void batchFinished();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private slots:
    void start();
    void chooseFolder();
    void lookChosen();
    void formatChosen();

private:
    void buildForm();
    void fillLooks();
    IQFilmEngineParam chosenLook() const;
    QString filmSuffix(const IQFilmEngineParam &look) const;
    QStringList chosenInputs() const;
    // Plans the jobs; false when the user cancels at the question about existing files.
    bool plan(QVector<PhotoJob> *jobs, QStringList *refused);
    void showRunning(bool running);
    // The quality and the metadata choice, where the format has them.
    void enableFormatOptions(bool editable);
    void jobStarted(int index, const QString &input);
    void jobEnded(int index);
    void runFinished();

    QStringList photos;
    QVector<int> selected;
    IQFilmEngineParam lookOnShow;
    LookPresetStore presets;
    bool suffixEdited = false;
    // Photos refused before the run (an output that would overwrite an input or another
    // photo's output), each "name: reason".
    QStringList refusedBeforeRun;
    int skippedExisting = 0;
    QPointer<BatchRun> run;

    QComboBox *lookCombo;
    QRadioButton *allPhotos;
    QRadioButton *selectedPhotos;
    QLineEdit *folderEdit;
    QPushButton *folderButton;
    QComboBox *formatCombo;
    QSpinBox *qualitySpin;
    QCheckBox *keepMetadata;
    QLineEdit *suffixEdit;
    QLabel *exampleLabel;
    QProgressBar *progress;
    QLabel *currentFile;
    QPlainTextEdit *summaryText;
    QPushButton *startButton;
    QPushButton *cancelButton;
};

#endif // IQBATCHDIALOG_H
