// File > Batch driven through its widgets: the files it writes are those of the batch road one
// photo at a time, a failing photo is named in the summary, existing files are asked about once,
// and a cancel in the middle leaves whole files only.

#include "iqbatchdialog.h"
#include "lookpresetstore.h"
#include "modalscript.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Writes a deterministic pattern from the seed, so each seed gives a different picture and
// identical runs give identical bytes.
QImage photo(int seed, int width = 320, int height = 200)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * seed) & 255, (y * 3 + seed) & 255, (x ^ y) & 255));
    return image;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // Empty when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The default look given to the dialog. The expected default suffix is the name the dialog derives
// from this profile's film.
IQFilmEngineParam tryX()
{
    IQFilmEngineParam look;
    look.profile = 19;
    look.contrast = 2;
    look.strength = 70;
    return look;
}

} // namespace

class tst_IQBatchDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void writesEveryPhotoAndNamesTheFailures();
    void aPresetOnTheSelectedPhotos();
    void existingFilesAreAskedAboutOnce_data();
    void existingFilesAreAskedAboutOnce();
    void cancelInTheMiddleLeavesWholeFiles();

private:
    // Saves photoN.jpg at JPEG quality 95 with seed N + 2. A single failed save returns an empty
    // list, which callers catch by checking the size.
    QStringList makePhotos(int count, int width = 320, int height = 200);
    template <typename Widget>
    Widget *child(const char *name) const
    {
        // Looks widgets up by object name anywhere under the dialog.
        return dialog->findChild<Widget *>(QLatin1String(name));
    }
    // Chooses the format by its item data "jpg", and the quality spin box must be enabled for it
    // before the quality is set.
    void chooseJpeg(int quality);
    bool runToTheEnd();
    // What the batch road writes for the photo alone, on every core.
    QByteArray alone(const QString &input, const IQFilmEngineParam &look, int quality);

    // A member, so the translator stays alive for as long as it is installed.
    QTranslator english;
    // Each init replaces the temporary folder, and the previous one is removed with it.
    std::unique_ptr<QTemporaryDir> dir;
    QString outFolder;
    std::unique_ptr<IQBatchDialog> dialog;
};

void tst_IQBatchDialog::initTestCase()
{
    // The dialog's own texts, as an English-speaking user sees them.
    QVERIFY(english.load(QStringLiteral(":/qm/tintreel_en.qm")));
    QCoreApplication::installTranslator(&english);
}

void tst_IQBatchDialog::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    outFolder = dir->filePath(QStringLiteral("out"));
    dialog = std::make_unique<IQBatchDialog>();
    // The same folder is later opened with LookPresetStore to read the preset the dialog applied.
    dialog->setPresetFolder(dir->filePath(QStringLiteral("presets")));
    dialog->show();
    child<QLineEdit>("batchFolderEdit")->setText(outFolder);
}

void tst_IQBatchDialog::cleanup()
{
    // The dialog is destroyed after each test, before the next init builds a new folder.
    dialog.reset();
}

QStringList tst_IQBatchDialog::makePhotos(int count, int width, int height)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = dir->filePath(QStringLiteral("photo%1.jpg").arg(i));
        if (!photo(i + 2, width, height).save(path, "JPEG", 95))
            return {};
        paths.append(path);
    }
    return paths;
}

void tst_IQBatchDialog::chooseJpeg(int quality)
{
    auto *formats = child<QComboBox>("batchFormatCombo");
    formats->setCurrentIndex(formats->findData(QStringLiteral("jpg")));
    QVERIFY(child<QSpinBox>("batchQualitySpin")->isEnabled());
    child<QSpinBox>("batchQualitySpin")->setValue(quality);
}

// Clicks Start. If the batch is still running, this waits up to a minute for batchFinished.
// Otherwise it succeeds only if the signal was already emitted during the click.
bool tst_IQBatchDialog::runToTheEnd()
{
    QSignalSpy finished(dialog.get(), &IQBatchDialog::batchFinished);
    QTest::mouseClick(child<QPushButton>("batchStartButton"), Qt::LeftButton);
    return dialog->isRunning() ? finished.wait(60000) : !finished.isEmpty();
}

// Runs the same job function directly on one photo into alone.jpg. The old copy is removed first,
// so a stale file cannot match. Any reported error yields empty bytes.
QByteArray tst_IQBatchDialog::alone(const QString &input, const IQFilmEngineParam &look,
                                    int quality)
{
    PhotoJobSettings settings;
    settings.look = look;
    settings.quality = quality;
    const QString output = dir->filePath(QStringLiteral("alone.jpg"));
    QFile::remove(output);
    if (!processPhotoJob({ input, output, QStringLiteral("jpg") }, settings, 0).error.isEmpty())
        return QByteArray();
    return bytesOf(output);
}

void tst_IQBatchDialog::writesEveryPhotoAndNamesTheFailures()
{
    QStringList photos = makePhotos(3);
    QCOMPARE(photos.size(), 3);
    const QString broken = dir->filePath(QStringLiteral("broken.jpg"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The bytes begin with the JPEG start marker but hold no picture.
    file.write("\xff\xd8 not really");
    file.close();
    // Inserted second, so the failure falls between good photos: four inputs in all.
    photos.insert(1, broken);
    // No rows are selected, so the whole list is processed.
    dialog->setPhotos(photos, {}, tryX());
    chooseJpeg(88);
    // The name takes the film's by default.
    QCOMPARE(child<QLineEdit>("batchSuffixEdit")->text(), QStringLiteral(" - Kodak Tri-X 400"));
    // With this suffix the outputs are named photoN-trix.jpg.
    child<QLineEdit>("batchSuffixEdit")->setText(QStringLiteral("-trix"));
    QVERIFY(runToTheEnd());
    for (const QString &input : photos) {
        if (input == broken)
            continue;
        const QString output = QDir(outFolder).filePath(QFileInfo(input).completeBaseName()
                                                        + "-trix.jpg");
        QCOMPARE(bytesOf(output), alone(input, tryX(), 88));
    }
    // The broken photo leaves no file behind, so only three are written.
    QCOMPARE(QDir(outFolder).entryList(QDir::Files).size(), 3);
    const QStringList summary = dialog->summary().split(QLatin1Char('\n'));
    // The summary is exactly two lines: the count, then the failed file's name followed by its
    // reason.
    QVERIFY2(summary.size() == 2 && summary.at(0) == QLatin1String("3 of 4 photos written.")
                 && summary.at(1).startsWith(QLatin1String("broken.jpg: ")),
             qPrintable(dialog->summary()));
    QVERIFY(child<QPushButton>("batchStartButton")->isEnabled());
}

void tst_IQBatchDialog::aPresetOnTheSelectedPhotos()
{
    const QStringList photos = makePhotos(4);
    QCOMPARE(photos.size(), 4);
    // Selecting rows 1 and 3 makes the selected-photos choice the default.
    dialog->setPhotos(photos, { 1, 3 }, tryX());
    QVERIFY(child<QRadioButton>("batchSelectedPhotos")->isChecked());
    auto *looks = child<QComboBox>("batchLookCombo");
    // The preset is chosen by its item data, which is its name.
    looks->setCurrentIndex(looks->findData(QStringLiteral("Punchy Slide")));
    chooseJpeg(90);
    child<QCheckBox>("batchKeepMetadata")->setChecked(false);
    QVERIFY(runToTheEnd());
    const LookPresetStore presets(dir->filePath(QStringLiteral("presets")));
    const LookPreset *slide = presets.find(QStringLiteral("Punchy Slide"));
    QVERIFY(slide);
    const QString suffix = child<QLineEdit>("batchSuffixEdit")->text();
    // The suffix follows the preset's film, not the look passed to setPhotos.
    QCOMPARE(suffix, QStringLiteral(" - Fuji Velvia 50"));
    QStringList expected;
    for (int row : { 1, 3 }) {
        const QString output = IQBatchDialog::outputPath(photos.at(row), outFolder, suffix,
                                                         QStringLiteral("jpg"));
        expected.append(QFileInfo(output).fileName());
        QCOMPARE(bytesOf(output), alone(photos.at(row), slide->look, 90));
    }
    // Only the two selected outputs exist. They are listed in name order, which matches rows 1
    // then 3.
    QCOMPARE(QDir(outFolder).entryList(QDir::Files), expected);
}

void tst_IQBatchDialog::existingFilesAreAskedAboutOnce_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("written");
    // Overwrite writes all three, skip writes only row 1 (which had no file), and cancel writes
    // none.
    QTest::newRow("overwrite all") << "Overwrite All" << 3;
    QTest::newRow("skip them") << "Skip Them" << 1;
    QTest::newRow("cancel") << "Cancel" << 0;
}

// Two of three outputs exist: one question for both, whose answer holds for all.
void tst_IQBatchDialog::existingFilesAreAskedAboutOnce()
{
    QFETCH(QString, answer);
    QFETCH(int, written);
    const QStringList photos = makePhotos(3);
    dialog->setPhotos(photos, {}, tryX());
    chooseJpeg(80);
    QVERIFY(QDir().mkpath(outFolder));
    const QString suffix = child<QLineEdit>("batchSuffixEdit")->text();
    const QByteArray old("an older file");
    // Rows 0 and 2 get placeholder outputs; row 1 has none.
    for (int row : { 0, 2 }) {
        QFile existing(
            IQBatchDialog::outputPath(photos.at(row), outFolder, suffix, QStringLiteral("jpg")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write(old);
    }
    // The step is queued before the click, because the question opens modally during the click. It
    // answers by pressing the button whose text equals the row's answer.
    ModalScript script;
    QString question;
    script.then<QMessageBox>([&](QMessageBox *box) {
        question = box->text();
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == answer)
                button->click();
        }
    });
    QSignalSpy finished(dialog.get(), &IQBatchDialog::batchFinished);
    QTest::mouseClick(child<QPushButton>("batchStartButton"), Qt::LeftButton);
    QVERIFY(script.allStepsRan());
    // No dialog may appear beyond the single scripted question.
    QCOMPARE(script.unexpectedDialogs(), QStringList());
    QVERIFY2(question.startsWith(QLatin1String("2 of the files to write exist already:\n")),
             qPrintable(question));
    // When nothing is to be written, no finish is awaited. The isEmpty check covers a batch that
    // finished before waiting began.
    if (written > 0)
        QVERIFY(!finished.isEmpty() || finished.wait(60000));
    int renewed = 0;
    for (int row = 0; row < 3; ++row) {
        const QByteArray bytes = bytesOf(
            IQBatchDialog::outputPath(photos.at(row), outFolder, suffix, QStringLiteral("jpg")));
        // An output equal to a lone run counts as renewed. Any other output, except row 1's, must
        // still hold the placeholder bytes.
        if (bytes == alone(photos.at(row), tryX(), 80))
            ++renewed;
        else if (row != 1)
            QCOMPARE(bytes, old);
    }
    QCOMPARE(renewed, written);
}

// Cancel while the batch runs: the photos in progress end, no new one begins, and the folder
// holds whole files only, each as the batch road writes it; the summary says how many were not
// done.
void tst_IQBatchDialog::cancelInTheMiddleLeavesWholeFiles()
{
    // Sixteen larger photos, so work remains once the first is done.
    const QStringList photos = makePhotos(16, 1200, 800);
    QCOMPARE(photos.size(), 16);
    dialog->setPhotos(photos, {}, tryX());
    chooseJpeg(85);
    QSignalSpy finished(dialog.get(), &IQBatchDialog::batchFinished);
    auto *cancel = child<QPushButton>("batchCancelButton");
    // Cancel as soon as the first photo is done.
    QString cancelText;
    // When progress first reaches 1, the button's text is captured and the cancel is clicked from
    // within the signal.
    connect(child<QProgressBar>("batchProgress"), &QProgressBar::valueChanged, this, [&](int done) {
        if (done == 1) {
            cancelText = cancel->text();
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
    });
    QTest::mouseClick(child<QPushButton>("batchStartButton"), Qt::LeftButton);
    // The batch runs on after the click returns, which is what lets the cancel land in the middle.
    QVERIFY(dialog->isRunning());
    QVERIFY(finished.wait(60000));
    QCOMPARE(cancelText, QStringLiteral("Cancel"));
    QVERIFY(dialog->isVisible());
    // After a cancel, the dialog stays open and the same button turns into Close.
    QCOMPARE(cancel->text(), QStringLiteral("Close"));
    const QStringList files = QDir(outFolder).entryList(QDir::Files);
    // At least one file was written, and fewer than all sixteen.
    QVERIFY(!files.isEmpty() && files.size() < photos.size());
    for (const QString &name : files) {
        // The text before the first space is the input's base name, since the default suffix
        // starts with a space. For example, "photo3 - ….jpg" becomes photo3.jpg.
        const QString input = dir->filePath(name.section(QLatin1Char(' '), 0, 0) + ".jpg");
        QCOMPARE(bytesOf(QDir(outFolder).filePath(name)), alone(input, tryX(), 85));
    }
    // The count not done is 16 minus the files written.
    QVERIFY2(dialog->summary().contains(
                 QStringLiteral("Cancelled: %1 photos not done.").arg(16 - files.size())),
             qPrintable(dialog->summary()));
}

// QTEST_MAIN builds a full application, which the dialog's widgets need.
QTEST_MAIN(tst_IQBatchDialog)
#include "tst_iqbatchdialog.moc"
