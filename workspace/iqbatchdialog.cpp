/*
 * Batch export of photos with one look. The user fills in look, photos, folder, format and suffix.
 * start checks the folder, plan builds the jobs, then a BatchRun works through them while
 * jobStarted and jobEnded update the progress. runFinished writes the summary and releases the
 * run. run is non-null only from start until runFinished. refusedBeforeRun and skippedExisting
 * carry what plan decided into that summary. While a run is going, Cancel and closing the window
 * stop it instead of closing the dialog.
 */
#include "iqbatchdialog.h"
#include "reasontranslation.h"

#include "batchrun.h"
#include "exportformats.h"
#include "filmtexts.h"
#include "iqpresetsbox.h"
#include "iqsettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int DEFAULT_JPEG_QUALITY = 92;
// How many existing files the question about them names.
constexpr int NAMED_FILES = 5;

} // namespace

// buildForm must come first: fillLooks fills lookCombo. showRunning(false) then sets the enabled
// states while run is still null.
IQBatchDialog::IQBatchDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("batchDialog"));
    setWindowTitle(tr("IDS_BATCH_TITLE"));
    setModal(false);
    buildForm();
    fillLooks();
    showRunning(false);
}

IQBatchDialog::~IQBatchDialog()
{
    // The run's threads end before the dialog does; BatchRun's own end waits for them.
    delete run;
}

void IQBatchDialog::buildForm()
{
    lookCombo = new QComboBox(this);
    lookCombo->setObjectName(QStringLiteral("batchLookCombo"));
    allPhotos = new QRadioButton(this);
    allPhotos->setObjectName(QStringLiteral("batchAllPhotos"));
    selectedPhotos = new QRadioButton(this);
    selectedPhotos->setObjectName(QStringLiteral("batchSelectedPhotos"));
    // The folder starts as the last folder a batch wrote to.
    folderEdit = new QLineEdit(lastSaveDir(), this);
    folderEdit->setObjectName(QStringLiteral("batchFolderEdit"));
    folderButton = new QPushButton(tr("IDS_BATCH_CHOOSE_FOLDER"), this);
    folderButton->setObjectName(QStringLiteral("batchFolderButton"));
    formatCombo = new QComboBox(this);
    formatCombo->setObjectName(QStringLiteral("batchFormatCombo"));
    // The filter name is shown; the suffix is kept as item data, and formatChosen and plan read
    // that data.
    for (const ExportFormat &format : exportFormats())
        formatCombo->addItem(QString::fromLatin1(format.filterName),
                             QString::fromLatin1(format.suffix));
    qualitySpin = new QSpinBox(this);
    qualitySpin->setObjectName(QStringLiteral("batchQualitySpin"));
    qualitySpin->setRange(0, 100);
    qualitySpin->setValue(DEFAULT_JPEG_QUALITY);
    keepMetadata = new QCheckBox(tr("IDS_BATCH_KEEP_METADATA"), this);
    keepMetadata->setObjectName(QStringLiteral("batchKeepMetadata"));
    keepMetadata->setChecked(true);
    suffixEdit = new QLineEdit(this);
    suffixEdit->setObjectName(QStringLiteral("batchSuffixEdit"));
    exampleLabel = new QLabel(this);
    exampleLabel->setObjectName(QStringLiteral("batchExampleLabel"));
    progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("batchProgress"));
    currentFile = new QLabel(this);
    currentFile->setObjectName(QStringLiteral("batchCurrentFile"));
    currentFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    summaryText = new QPlainTextEdit(this);
    summaryText->setObjectName(QStringLiteral("batchSummary"));
    summaryText->setReadOnly(true);
    summaryText->setMinimumHeight(120);
    startButton = new QPushButton(tr("IDS_BATCH_START"), this);
    startButton->setObjectName(QStringLiteral("batchStartButton"));
    startButton->setDefault(true);
    cancelButton = new QPushButton(tr("IDS_BATCH_CLOSE"), this);
    cancelButton->setObjectName(QStringLiteral("batchCancelButton"));

    auto *photosRow = new QVBoxLayout;
    photosRow->addWidget(allPhotos);
    photosRow->addWidget(selectedPhotos);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(folderEdit, 1);
    folderRow->addWidget(folderButton);
    auto *formatRow = new QHBoxLayout;
    formatRow->addWidget(formatCombo, 1);
    formatRow->addWidget(new QLabel(tr("IDS_BATCH_QUALITY"), this));
    formatRow->addWidget(qualitySpin);
    auto *form = new QFormLayout;
    form->addRow(tr("IDS_BATCH_LOOK"), lookCombo);
    form->addRow(tr("IDS_BATCH_PHOTOS"), photosRow);
    form->addRow(tr("IDS_BATCH_FOLDER"), folderRow);
    form->addRow(tr("IDS_BATCH_FORMAT"), formatRow);
    form->addRow(QString(), keepMetadata);
    form->addRow(tr("IDS_BATCH_SUFFIX"), suffixEdit);
    form->addRow(QString(), exampleLabel);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(startButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(progress);
    layout->addWidget(currentFile);
    layout->addWidget(summaryText);
    layout->addLayout(buttons);
    setMinimumWidth(520);

    connect(startButton, &QPushButton::clicked, this, &IQBatchDialog::start);
    connect(cancelButton, &QPushButton::clicked, this, &IQBatchDialog::reject);
    connect(folderButton, &QPushButton::clicked, this, &IQBatchDialog::chooseFolder);
    connect(lookCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &IQBatchDialog::lookChosen);
    connect(formatCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &IQBatchDialog::formatChosen);
    // textEdited fires only on typing, not on setText. So the suffix that lookChosen writes does
    // not count as the user's own.
    connect(suffixEdit, &QLineEdit::textEdited, this, [this] {
        suffixEdited = true;
        formatChosen();
    });
    // The first example is built before any photos are known, from "photo.jpg".
    formatChosen();
}

void IQBatchDialog::fillLooks()
{
    // Blocking the combo stops clear and addItem from calling lookChosen each time; lookChosen is
    // called once at the end.
    const QSignalBlocker quiet(lookCombo);
    lookCombo->clear();
    // Index 0 stands for the look on show and carries no data; each preset's name is its item
    // data.
    lookCombo->addItem(tr("IDS_BATCH_LOOK_ON_SHOW"));
    for (const LookPreset &preset : presets.presets())
        lookCombo->addItem(IQPresetsBox::displayName(preset), preset.name);
    lookChosen();
}

void IQBatchDialog::setPresetFolder(const QString &folder)
{
    // The store is replaced, so the combo is refilled from the new folder.
    presets = LookPresetStore(folder);
    fillLooks();
}

void IQBatchDialog::setPhotos(const QStringList &paths, const QVector<int> &selectedRows,
                              const IQFilmEngineParam &look)
{
    photos = paths;
    selected = selectedRows;
    lookOnShow = look;
    // Presets saved since the dialog was last open are offered too.
    presets.reload();
    fillLooks();
    allPhotos->setText(tr("IDS_BATCH_ALL_PHOTOS").arg(photos.size()));
    selectedPhotos->setText(tr("IDS_BATCH_SELECTED_PHOTOS").arg(selected.size()));
    // Several photos selected mean those; otherwise the whole strip.
    selectedPhotos->setEnabled(!selected.isEmpty());
    (selected.size() > 1 ? selectedPhotos : allPhotos)->setChecked(true);
    lookChosen();
    // Start stays disabled while a run is going or when there are no photos.
    startButton->setEnabled(!photos.isEmpty() && !isRunning());
}

void IQBatchDialog::setLookOnShow(const IQFilmEngineParam &look)
{
    lookOnShow = look;
    // During a run the suffix and example are left as they were.
    if (!isRunning())
        lookChosen();
}

IQFilmEngineParam IQBatchDialog::chosenLook() const
{
    const LookPreset *preset = presets.find(lookCombo->currentData().toString());
    // Index 0 always gives the look on show. A preset name no longer in the store falls back to it
    // too.
    return lookCombo->currentIndex() > 0 && preset ? preset->look : lookOnShow;
}

QString IQBatchDialog::filmSuffix(const IQFilmEngineParam &look) const
{
    // A look with profile 0 adds no suffix; any other profile adds " - " and the film's text.
    return look.profile ? QStringLiteral(" - ") + filmProfileText(look.profile) : QString();
}

void IQBatchDialog::lookChosen()
{
    // The suffix follows the film until the user writes one.
    if (!suffixEdited)
        suffixEdit->setText(filmSuffix(chosenLook()));
    // Refreshes the example name after the suffix may have changed.
    formatChosen();
}

void IQBatchDialog::enableFormatOptions(bool editable)
{
    // Each option is enabled only when the dialog is editable and the format supports it; an
    // unknown format disables both. start later reads the quality spin's enabled state.
    const ExportFormat *format = exportFormatNamed(formatCombo->currentData().toString());
    qualitySpin->setEnabled(editable && format && format->hasQuality);
    keepMetadata->setEnabled(editable && format && format->carriesMetadata);
}

void IQBatchDialog::formatChosen()
{
    enableFormatOptions(true);
    // The folder is left empty because only the file name is shown.
    const QString example = photos.isEmpty() ? QStringLiteral("photo.jpg") : photos.first();
    exampleLabel->setText(tr("IDS_BATCH_EXAMPLE")
                              .arg(QFileInfo(outputPath(example, QString(), suffixEdit->text(),
                                                        formatCombo->currentData().toString()))
                                       .fileName()));
}

void IQBatchDialog::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("IDS_BATCH_FOLDER_TITLE"),
                                                             folderEdit->text());
    if (!folder.isEmpty())
        folderEdit->setText(QDir::toNativeSeparators(folder));
}

QString IQBatchDialog::outputPath(const QString &input, const QString &folder,
                                  const QString &suffix, const QString &format)
{
    // The suffix is the user's text: a path separator in it would reach outside the folder.
    QString name = QFileInfo(input).completeBaseName() + suffix;
    // Example: input "IMG_1.raw", suffix " - a/b", format "jpg" gives "IMG_1 - a-b.jpg".
    // completeBaseName drops only the last extension, so "a.b.tif" keeps "a.b".
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return QDir(folder).filePath(name + QLatin1Char('.') + format);
}

QStringList IQBatchDialog::chosenInputs() const
{
    // Selected rows outside the photo list are dropped.
    if (!selectedPhotos->isChecked())
        return photos;
    QStringList inputs;
    for (int row : selected) {
        if (row >= 0 && row < photos.size())
            inputs.append(photos.at(row));
    }
    return inputs;
}

bool IQBatchDialog::plan(QVector<PhotoJob> *jobs, QStringList *refused)
{
    const QString folder = QDir::fromNativeSeparators(folderEdit->text().trimmed());
    const QString format = formatCombo->currentData().toString();
    QSet<QString> inputs;
    const QStringList chosen = chosenInputs();
    for (const QString &input : chosen)
        inputs.insert(fileIdentity(input));
    QSet<QString> outputs;
    QVector<PhotoJob> planned;
    QStringList existing;
    for (const QString &input : chosen) {
        const PhotoJob job { input, outputPath(input, folder, suffixEdit->text(), format), format };
        const QString output = fileIdentity(job.output);
        const QString name = QFileInfo(input).fileName();
        // An output that is one of the inputs is refused first, then a repeat of an earlier
        // output. Examples: "a.raw" and "a.jpg" to jpg with no suffix make "a.jpg" overwrite an
        // input. "a.raw" with "a.tif" both give "a.jpg", so the second is refused.
        if (inputs.contains(output))
            refused->append(tr("IDS_BATCH_WOULD_OVERWRITE_PHOTO").arg(name));
        else if (outputs.contains(output))
            refused->append(
                tr("IDS_BATCH_SAME_OUTPUT").arg(name, QFileInfo(job.output).fileName()));
        else
            planned.append(job);
        // Inserted even for a refused job, so a third photo with the same output is refused as
        // well.
        outputs.insert(output);
        if (QFileInfo::exists(job.output) && !inputs.contains(output))
            existing.append(QFileInfo(job.output).fileName());
    }
    // Reset on every plan, so an overwrite answer reports no skipped files.
    skippedExisting = 0;
    if (!existing.isEmpty()) {
        // Names at most five files, then an ellipsis.
        QStringList named = existing.mid(0, NAMED_FILES);
        if (existing.size() > NAMED_FILES)
            named.append(QStringLiteral("…"));
        QMessageBox question(
            QMessageBox::Question, windowTitle(),
            tr("IDS_BATCH_FILES_EXIST").arg(existing.size()).arg(named.join(QLatin1Char('\n'))),
            QMessageBox::NoButton, this);
        question.setObjectName(QStringLiteral("batchOverwriteQuestion"));
        QPushButton *overwrite = question.addButton(tr("IDS_BATCH_OVERWRITE_ALL"),
                                                    QMessageBox::AcceptRole);
        QPushButton *skip = question.addButton(tr("IDS_BATCH_SKIP_EXISTING"), QMessageBox::NoRole);
        QPushButton *cancel = question.addButton(QMessageBox::Cancel);
        question.setDefaultButton(skip);
        question.setEscapeButton(cancel);
        question.exec();
        // Cancel, Escape or closing the box returns false and leaves jobs untouched.
        if (question.clickedButton() != overwrite && question.clickedButton() != skip)
            return false;
        if (question.clickedButton() == skip) {
            const int before = planned.size();
            // Only planned jobs are dropped here; refused ones were never in the list.
            // skippedExisting counts just these.
            planned.erase(
                std::remove_if(planned.begin(), planned.end(),
                               [](const PhotoJob &job) { return QFileInfo::exists(job.output); }),
                planned.end());
            skippedExisting = before - planned.size();
        }
    }
    *jobs = planned;
    return true;
}

void IQBatchDialog::start()
{
    if (isRunning() || photos.isEmpty())
        return;
    const QString folder = QDir::fromNativeSeparators(folderEdit->text().trimmed());
    // mkpath also succeeds when the folder already exists.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        QMessageBox::warning(this, windowTitle(), tr("IDS_BATCH_NO_FOLDER").arg(folder));
        return;
    }
    QVector<PhotoJob> jobs;
    // Cleared before plan appends to it; runFinished later puts these lines at the head of the
    // failures.
    refusedBeforeRun.clear();
    if (!plan(&jobs, &refusedBeforeRun))
        return;
    setLastSaveDir(folder);
    PhotoJobSettings settings;
    settings.look = chosenLook();
    // -1 when the format has no quality, since enableFormatOptions then disables the spin.
    settings.quality = qualitySpin->isEnabled() ? qualitySpin->value() : -1;
    settings.stripMetadata = !keepMetadata->isChecked();
    // The run has the dialog as parent; runFinished releases it with deleteLater.
    run = new BatchRun(jobs, settings, this);
    // The connections are made before run->start, so no early signal is missed.
    connect(run, &BatchRun::jobStarted, this, &IQBatchDialog::jobStarted);
    connect(run, &BatchRun::jobEnded, this, &IQBatchDialog::jobEnded);
    connect(run, &BatchRun::finished, this, &IQBatchDialog::runFinished);
    // The maximum is kept at least 1; when every photo was refused the range is 0..1 rather than
    // the busy state of a 0..0 bar.
    progress->setRange(0, std::max(1, int(jobs.size())));
    progress->setValue(0);
    summaryText->clear();
    showRunning(true);
    run->start();
}

void IQBatchDialog::showRunning(bool running)
{
    for (QWidget *control :
         { static_cast<QWidget *>(lookCombo), static_cast<QWidget *>(allPhotos),
           static_cast<QWidget *>(folderEdit), static_cast<QWidget *>(folderButton),
           static_cast<QWidget *>(formatCombo), static_cast<QWidget *>(suffixEdit) })
        control->setEnabled(!running);
    // Selected photos stays disabled with no selection, even after a run.
    selectedPhotos->setEnabled(!running && !selected.isEmpty());
    enableFormatOptions(!running);
    startButton->setEnabled(!running && !photos.isEmpty());
    cancelButton->setText(running ? tr("IDS_BATCH_CANCEL") : tr("IDS_BATCH_CLOSE"));
    // After a run that moved the bar it stays visible, full, beside the summary.
    progress->setVisible(running || progress->value() > 0);
    currentFile->setVisible(running);
}

void IQBatchDialog::jobStarted(int, const QString &input)
{
    currentFile->setText(tr("IDS_BATCH_WRITING").arg(QFileInfo(input).fileName()));
}

void IQBatchDialog::jobEnded(int)
{
    // Takes the run's own ended count rather than counting calls; after the run is released the
    // bar keeps its value.
    progress->setValue(run ? run->endedCount() : progress->value());
}

void IQBatchDialog::runFinished()
{
    // Ignores a finish while the run still reports running, and any finish after the run was
    // released.
    if (!run || run->isRunning())
        return;
    int written = 0;
    // Photos never begun, or ended by the stop before they wrote.
    int notDone = 0;
    QStringList failures = refusedBeforeRun;
    for (int i = 0; i < run->jobs().size(); ++i) {
        if (!run->hasEnded(i)) {
            ++notDone;
            continue;
        }
        const PhotoJobOutcome &outcome = run->outcome(i);
        const PhotoJob &job = run->jobs().at(i);
        // Names the output when the write failed, otherwise the input.
        const QString name = QFileInfo(outcome.writeFailed ? job.output : job.input).fileName();
        // Three cases: no error counts as written, with any warning listed. An error from a stop
        // counts as not done. Any other error is listed as a failure.
        if (outcome.error.isEmpty()) {
            ++written;
            if (!outcome.warning.isEmpty())
                failures.append(tr("IDS_BATCH_WARNING")
                                    .arg(name, ReasonTranslation::translated(outcome.warning)));
        } else if (outcome.stopped) {
            ++notDone;
        } else {
            failures.append(
                tr("IDS_BATCH_FAILED").arg(name, ReasonTranslation::translated(outcome.error)));
        }
    }
    QStringList lines;
    // The total is jobs run, plus refused, plus skipped. Example: 10 chosen, 1 refused and 2
    // skipped leave 7 jobs, and the summary counts out of 10.
    lines.append(tr("IDS_BATCH_SUMMARY")
                     .arg(written)
                     .arg(run->jobs().size() + refusedBeforeRun.size() + skippedExisting));
    if (skippedExisting > 0)
        lines.append(tr("IDS_BATCH_SKIPPED").arg(skippedExisting));
    if (run->wasStopped())
        lines.append(tr("IDS_BATCH_STOPPED").arg(notDone));
    lines += failures;
    summaryText->setPlainText(lines.join(QLatin1Char('\n')));
    // deleteLater, because this slot is running from the run's own finished signal.
    run->deleteLater();
    run = nullptr;
    // The bar ends full even after a stop.
    progress->setValue(progress->maximum());
    showRunning(false);
    // batchFinished is what ends stopAndWait's loop.
    emit batchFinished();
}

bool IQBatchDialog::isRunning() const
{
    return run && run->isRunning();
}

void IQBatchDialog::stopAndWait()
{
    if (!isRunning())
        return;
    QEventLoop loop;
    // The connection is made before stop, then the local loop blocks until runFinished emits
    // batchFinished.
    connect(this, &IQBatchDialog::batchFinished, &loop, &QEventLoop::quit);
    run->stop();
    loop.exec();
}

QString IQBatchDialog::summary() const
{
    return summaryText->toPlainText();
}

void IQBatchDialog::reject()
{
    // Cancel while running stops the batch; otherwise it closes the dialog.
    if (isRunning()) {
        // Only asks the run to stop. The dialog stays open, and runFinished later restores the
        // controls.
        run->stop();
        currentFile->setText(tr("IDS_BATCH_STOPPING"));
        return;
    }
    QDialog::reject();
}

void IQBatchDialog::closeEvent(QCloseEvent *event)
{
    if (isRunning()) {
        run->stop();
        // A close while running is refused and the run is stopped instead; the window stays open.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
