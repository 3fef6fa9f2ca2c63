// The editing frame with real files, driven through its widgets on the offscreen platform.

#include "filmcatalog.h"
#include "iqadjustingframe.h"
#include "iqbgrdata.h"
#include "iqeditingframe.h"
#include "iqeditsession.h"
#include "iqenginecontroller.h"
#include "iqfilmprocessingframe.h"
#include "iqimagedisplaycontroller.h"
#include "iqlooksbrowser.h"
#include "iqsavequeue.h"
#include "iqsessionlist.h"
#include "iqwaitingdialog.h"
#include "modalscript.h"
#include "qdoubleslider.h"
#include "qprogressindicator.h"
#include "syntheticdng.h"
#include "testfiles.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGraphicsView>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QListWidget>
#include <QImageWriter>
#include <QPainter>
#include <QMouseEvent>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtPlugin>
#include <QtTest>

#include <memory>

Q_IMPORT_PLUGIN(QRawPlugin)

namespace {

QImage stripes(int width, int height, bool withAlpha)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgba((x / 7 * 40) & 255, (y / 5 * 30) & 255, (x + y) & 255,
                           withAlpha ? 128 + (x & 127) : 255);
    }
    return image;
}

// What the after view's scene shows, foreground included, at the view's pixels.
QImage rendered(IQImageDisplayController *display)
{
    QGraphicsScene *scene = display->view()->scene();
    QImage image(scene->sceneRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene->render(&painter, QRectF(image.rect()), scene->sceneRect());
    return image;
}

QRgb pixelOf(const QPixmap &pixmap, int x, int y)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(x, y);
}

// Smooth, so that a picture made smaller by another road looks the same.
QImage gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb(x * 255 / width, y * 255 / height, 96);
    }
    return image;
}

// The largest difference of a channel between two pictures of one size, averaged over 8 x 8
// blocks, so that a picture made smaller by another road counts as the same.
int blockDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y + 8 <= a.height(); y += 8)
        for (int x = 0; x + 8 <= a.width(); x += 8) {
            int sums[3] = { 0, 0, 0 };
            for (int v = y; v < y + 8; ++v)
                for (int u = x; u < x + 8; ++u) {
                    const QRgb p = a.pixel(u, v), q = b.pixel(u, v);
                    sums[0] += qRed(p) - qRed(q);
                    sums[1] += qGreen(p) - qGreen(q);
                    sums[2] += qBlue(p) - qBlue(q);
                }
            for (int sum : sums)
                largest = qMax(largest, qAbs(sum) / 64);
        }
    return largest;
}

} // namespace

class tst_IQEditingFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void addFilesSkipsKnownPathsAndSelectsTheFirst();
    void unreadablePhotoSaysWhy();
    void rawThatEndsLibRawCostsThatPhotoAlone();
    void damagedPhotoIsShownWithItsDamageAndSavingAsksFirst();
    void firstPictureShowsTheChosenPhotoUntilItsFullPicture_data();
    void firstPictureShowsTheChosenPhotoUntilItsFullPicture();
    void anAbandonedReadTakesItsFirstPictureAway();
    void lateReadIsNeverShown();
    void anAbandonedWaitLeavesTheStripOnThePhotoShown_data();
    void anAbandonedWaitLeavesTheStripOnThePhotoShown();
    void saveWritesWhatWasOnShowWhileAReadArrives();
    void eachPhotoKeepsItsLook();
    void widthIsKeptAsRead();
    void zoomCommandsAndModes();
    void zoomSliderSetsTheMode_data();
    void zoomSliderSetsTheMode();
    void smallPictureIsShownAtActualSize();
    void resizeRefitsOnlyInFitMode();
    void viewsStayInStep();
    void zoomOutKeepsTheEdgeAndTheViewsInStep();
    void splitViewShowsTheOriginalLeftOfTheDivider();
    void holdingBackslashShowsTheOriginal();
    void filmPreviewsChooseTheFilmOfThePhotoOnShow();
    void resultsReachTheAfterViewOnly();
    void resultOfAnotherSizeIsIgnored();
    void saveAsWritesTheShownPicture();
    void savesRunWhileTheWindowAnswers();
    void severalPhotosSelectedStaySelected();
    void allocationFailuresNeverEndTheProgram();

private:
    void loadLarge();
    bool waitForResults(int runs);
    QString saveShownAs(const QString &name);
    QComboBox *panelCombo(const char *name) const
    {
        return frame->adjustingPanel()->filmModule()->findChild<QComboBox *>(QLatin1String(name));
    }
    QDoubleSlider *zoomSlider() const
    {
        return frame->findChild<QDoubleSlider *>(QStringLiteral("zoomSlider"));
    }
    QListWidget *strip() const
    {
        return frame->findChild<QListWidget *>(QStringLiteral("fileListWidget"));
    }

    QTemporaryDir dir;
    QString large; // 2400 x 1600, with alpha
    QString portrait; // 900 x 1400
    QString broken;
    QString slowRaw; // a camera RAW without a preview: seconds to develop
    QString largeJpeg; // 4000 x 2800, a smooth gradient
    QTranslator english;
    std::unique_ptr<IQEditingFrame> frame;
};

void tst_IQEditingFrame::initTestCase()
{
    QVERIFY(dir.isValid());
    large = dir.filePath(QStringLiteral("large.png"));
    portrait = dir.filePath(QStringLiteral("portrait.png"));
    broken = dir.filePath(QStringLiteral("broken.jpg"));
    QVERIFY(stripes(2400, 1600, true).save(large));
    QVERIFY(stripes(900, 1400, false).save(portrait));
    QVERIFY(writeFile(broken, QByteArray::fromHex("ffd8ffe0") + " not really a JPEG"));
    slowRaw = dir.filePath(QStringLiteral("slow.dng"));
    SyntheticDng dng;
    dng.width = 4000;
    dng.height = 3000;
    QVERIFY(writeFile(slowRaw, dng.build()));
    largeJpeg = dir.filePath(QStringLiteral("large.jpg"));
    QVERIFY(gradient(4000, 2800).save(largeJpeg, "JPEG", 95));
    // The window's own texts, as an English-speaking user sees them.
    QVERIFY(english.load(QStringLiteral(":/qm/tintreel_en.qm")));
    QCoreApplication::installTranslator(&english);
}

void tst_IQEditingFrame::init()
{
    frame = std::make_unique<IQEditingFrame>();
    frame->resize(1200, 800);
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
}

void tst_IQEditingFrame::cleanup()
{
    frame.reset();
}

void tst_IQEditingFrame::loadLarge()
{
    QSignalSpy changed(frame.get(), &IQEditingFrame::imageChanged);
    frame->addFiles({ large });
    QCOMPARE(changed.size(), 1); // the read runs behind the modal waiting dialog
    QCOMPARE(frame->image()->size(), QSize(2400, 1600));
}

bool tst_IQEditingFrame::waitForResults(int runs)
{
    QSignalSpy results(frame->sessionList(), &IQSessionList::resultReady);
    while (results.size() < runs) {
        if (!results.wait(30000))
            return false;
    }
    return true;
}

QString tst_IQEditingFrame::saveShownAs(const QString &name)
{
    const QString target = dir.filePath(name + QStringLiteral(".png"));
    QFile::remove(target);
    ModalScript script;
    script.then<QFileDialog>([&](QFileDialog *dialog) {
        dialog->setDirectory(dir.path());
        chooseFilterAndType(dialog, 0, name);
        acceptDialog(dialog);
    });
    QSignalSpy written(frame->saveQueue(), &IQSaveQueue::saveFinished);
    if (frame->save() != 1 || !script.allStepsRan() || !script.unexpectedDialogs().isEmpty())
        return QString();
    if (written.isEmpty() && !written.wait(60000))
        return QString();
    return target;
}

void tst_IQEditingFrame::addFilesSkipsKnownPathsAndSelectsTheFirst()
{
    frame->addFiles({ large, portrait });
    QCOMPARE(strip()->count(), 2);
    QCOMPARE(strip()->currentRow(), 0);
    QCOMPARE(frame->image()->size(), QSize(2400, 1600));
    QCOMPARE(strip()->item(1)->toolTip(), QStringLiteral("portrait.png"));
    QCOMPARE(strip()->item(1)->sizeHint(), QSize(80, 80));

    // A known path in other letters adds nothing; one new path given twice adds two rows.
    const QString testorig = testData(QStringLiteral("testorig.jpg"));
    frame->addFiles({ large.toUpper(), testorig, testorig });
    QCOMPARE(strip()->count(), 4);
    QCOMPARE(strip()->currentRow(), 0);
    QCOMPARE(frame->image()->size(), QSize(2400, 1600));

    // Thumbnails replace the names as they arrive.
    for (int row = 0; row < strip()->count(); ++row) {
        QTRY_VERIFY(!strip()->item(row)->icon().isNull());
        QCOMPARE(strip()->item(row)->text(), QString());
    }

    // Choosing another row reads it.
    strip()->setCurrentRow(1);
    QCOMPARE(frame->image()->size(), QSize(900, 1400));
    QCOMPARE(frame->findChild<QLabel *>("sizeLabel")->text(), QStringLiteral("900 x 1400 Pix"));
}

void tst_IQEditingFrame::unreadablePhotoSaysWhy()
{
    QSignalSpy changed(frame.get(), &IQEditingFrame::imageChanged);
    frame->addFiles({ broken });
    QCOMPARE(changed.size(), 1);
    QVERIFY(frame->image()->isNull());
    QVERIFY(frame->afterDisplay()->displayPixmap().isNull());
    // Why, in the user's language, with the reader's own reason.
    auto *why = frame->findChild<QLabel *>(QStringLiteral("readFailureLabel"));
    QVERIFY(why && why->isVisible());
    const QString reason = frame->sessionList()->at(0)->readFailure();
    QVERIFY(reason.startsWith(QStringLiteral("cannot read: ")));
    QCOMPARE(why->text(), QStringLiteral("broken.jpg cannot be read: ") + reason);
    QVERIFY(why->geometry().intersects(frame->afterDisplay()->view()->rect()));
    QCOMPARE(frame->findChild<QLabel *>("sizeLabel")->text(), QString());
    // Its tile carries a mark and its name, and says why; nothing can be edited or saved.
    QVERIFY(!strip()->item(0)->icon().isNull());
    QCOMPARE(strip()->item(0)->toolTip(), why->text());
    QVERIFY(!frame->adjustingPanel()->findChild<QPushButton *>("saveButton")->isEnabled());
    QVERIFY(!panelCombo("colorProfileCombo")->isEnabled());
    QVERIFY(!panelCombo("grainCombo")->isEnabled());
    QVERIFY(!frame->hasResult());
    QCOMPARE(frame->save(), 0);
    frame->zoomIn(); // nothing to zoom, nothing breaks
    frame->zoomFit();

    // A readable photo takes the message away.
    frame->addFiles({ portrait });
    strip()->setCurrentRow(1);
    QVERIFY(why->isHidden());
    QVERIFY(panelCombo("grainCombo")->isEnabled());
}

// LibRaw aborts the process it runs in on this file, in its thumbnail and in its reading; it
// runs in a helper process, so the window goes on and the photo's tile says why.
void tst_IQEditingFrame::rawThatEndsLibRawCostsThatPhotoAlone()
{
    const QString raw = dir.filePath(QStringLiteral("hassy-model.nef"));
    QVERIFY(QFile::copy(testData("libraw-abort-hassy-model.nef"), raw));
    const QString reason = QStringLiteral(
        "LibRaw stopped on this file: buffer overflow detected (Aborted)");
    const QString told = QStringLiteral("hassy-model.nef cannot be read: ") + reason;
    // Its thumbnail fails first: the tile says why before the photo is ever shown.
    frame->addFiles({ portrait, raw });
    QCOMPARE(frame->image()->size(), QSize(900, 1400));
    QTRY_COMPARE(strip()->item(1)->toolTip(), told);
    QVERIFY(!strip()->item(1)->icon().isNull());
    // Shown, it says so over its view; the photo before it is still there.
    strip()->setCurrentRow(1);
    QCOMPARE(frame->sessionList()->at(1)->readFailure(), reason);
    QCOMPARE(strip()->item(1)->toolTip(), told);
    strip()->setCurrentRow(0);
    QCOMPARE(frame->image()->size(), QSize(900, 1400));
}

// A JPEG cut in its scan: shown as far as it was decoded, with a bar naming the damage; Save As
// asks first, and writes only when told to. A whole photo shown next takes the bar away.
void tst_IQEditingFrame::damagedPhotoIsShownWithItsDamageAndSavingAsksFirst()
{
    const QString cut = dir.filePath(QStringLiteral("cut.jpg"));
    QVERIFY(writeFile(cut, fileBytes(testData("testorig.jpg")).left(3000)));
    frame->addFiles({ cut, portrait });
    QCOMPARE(frame->image()->size(), QSize(227, 149));
    auto *bar = frame->findChild<QLabel *>(QStringLiteral("damageBar"));
    QVERIFY(bar && bar->isVisible());
    QCOMPARE(bar->text(),
             QStringLiteral("cut.jpg is damaged (Corrupt JPEG data: premature end of data "
                            "segment): it is shown as far as it could be read."));
    QVERIFY(bar->geometry().bottom()
            <= frame->afterDisplay()->view()->mapTo(frame.get(), QPoint()).y());

    {
        ModalScript declined;
        declined.then<QMessageBox>([](QMessageBox *question) {
            QCOMPARE(question->objectName(), QStringLiteral("saveDamagedQuestion"));
            question->button(QMessageBox::Cancel)->click();
        });
        QCOMPARE(frame->save(), 0);
        QVERIFY(declined.allStepsRan());
    }

    {
        const QString written = dir.filePath(QStringLiteral("cut-saved.png"));
        ModalScript confirmed;
        confirmed.then<QMessageBox>(
            [](QMessageBox *question) { question->button(QMessageBox::Save)->click(); });
        confirmed.then<QFileDialog>([this](QFileDialog *dialog) {
            dialog->setDirectory(dir.path());
            chooseFilterAndType(dialog, 0, QStringLiteral("cut-saved"));
            acceptDialog(dialog);
        });
        QSignalSpy saved(frame->saveQueue(), &IQSaveQueue::saveFinished);
        QCOMPARE(frame->save(), 1);
        QVERIFY(confirmed.allStepsRan());
        QVERIFY(!saved.isEmpty() || saved.wait(60000));
        QCOMPARE(QImage(written).size(), QSize(227, 149));
    }

    strip()->setCurrentRow(1);
    QVERIFY(bar->isHidden());
}

void tst_IQEditingFrame::firstPictureShowsTheChosenPhotoUntilItsFullPicture_data()
{
    QTest::addColumn<QString>("photo");
    QTest::addColumn<QSize>("size");
    QTest::newRow("JPEG, decoded smaller") << largeJpeg << QSize(4000, 2800);
    QTest::newRow("camera RAW without a preview, developed at half size")
        << slowRaw << QSize(4000, 3000);
}

// While a photo is read, a first picture of it shows where and as large as its full picture
// then shows; it is only looked at: the photo on show, the engine's runs and what Save As would
// write stay the previous photo's until the full picture replaces it.
void tst_IQEditingFrame::firstPictureShowsTheChosenPhotoUntilItsFullPicture()
{
    QFETCH(QString, photo);
    QFETCH(QSize, size);
    frame->addFiles({ portrait, photo });
    IQSessionList *sessions = frame->sessionList();
    // The widths of the pictures the engine ran a look on, from here on.
    QVector<int> ranOn;
    connect(sessions, &IQSessionList::resultReady, this,
            [&](IQEditSession *, const IQBGRData *result) { ranOn << result->width; });
    panelCombo("colorProfileCombo")->setCurrentIndex(BlackAndWhite);
    QVERIFY(waitForResults(1));
    IQImageDisplayController *after = frame->afterDisplay();
    bool shownFirst = false;
    QImage firstShown;
    QSize firstShownSize;
    connect(sessions, &IQSessionList::firstPictureArrived, this, [&] {
        shownFirst = after->isShowingFirstPicture()
            && frame->beforeDisplay()->isShowingFirstPicture();
        firstShown = rendered(after);
        firstShownSize = after->shownSize();
        QCOMPARE(frame->image()->size(), QSize(900, 1400));
        QCOMPARE(sessions->shown(), sessions->at(0));
    });
    strip()->setCurrentRow(1); // returns when the read is over
    QVERIFY(shownFirst);
    QVERIFY(!after->isShowingFirstPicture());
    QCOMPARE(frame->image()->size(), size);
    QCOMPARE(after->shownSize(), firstShownSize);
    if (photo == largeJpeg)
        QVERIFY2(blockDifference(firstShown, rendered(after)) <= 6,
                 qPrintable(QString::number(blockDifference(firstShown, rendered(after)))));
    // Every run the engine made was of a full picture.
    panelCombo("colorProfileCombo")->setCurrentIndex(BlackAndWhite);
    QVERIFY(waitForResults(1));
    QVERIFY(ranOn.contains(size.width()));
    for (int width : qAsConst(ranOn))
        QVERIFY2(width == 900 || width == size.width(), qPrintable(QString::number(width)));
}

// Escape while a first picture is shown: the photo on show comes back where it was.
void tst_IQEditingFrame::anAbandonedReadTakesItsFirstPictureAway()
{
    frame->addFiles({ portrait, slowRaw });
    frame->zoomActual();
    IQImageDisplayController *after = frame->afterDisplay();
    after->setScrollValue(40, 300);
    const QImage before = rendered(after);
    bool abandoned = false;
    connect(frame->sessionList(), &IQSessionList::firstPictureArrived, this, [&] {
        auto *dialog = qobject_cast<IQWaitingDialog *>(QApplication::activeModalWidget());
        abandoned = dialog && after->isShowingFirstPicture();
        if (dialog)
            dialog->reject();
    });
    strip()->setCurrentRow(1);
    QVERIFY(abandoned);
    QVERIFY(!after->isShowingFirstPicture());
    QCOMPARE(frame->image()->size(), QSize(900, 1400));
    QCOMPARE(after->scale(), 1.0);
    QCOMPARE(after->view()->verticalScrollBar()->value(), 300);
    QCOMPARE(rendered(after), before);
}

// A read that is abandoned (Escape in the waiting dialog) never replaces the photo chosen after
// it, however late it arrives.
void tst_IQEditingFrame::lateReadIsNeverShown()
{
    {
        ModalScript escape;
        escape.then<IQWaitingDialog>([](IQWaitingDialog *dialog) { dialog->reject(); });
        frame->addFiles({ slowRaw, portrait });
        QVERIFY(escape.allStepsRan());
    }
    IQSessionList *sessions = frame->sessionList();
    QCOMPARE(sessions->shown(), nullptr);
    QCOMPARE(strip()->currentRow(), -1); // the selection went back to what is shown: nothing
    strip()->setCurrentRow(1);
    QCOMPARE(frame->image()->size(), QSize(900, 1400));
    if (sessions->isReading())
        QVERIFY(QSignalSpy(sessions, &IQSessionList::readsEnded).wait(60000));
    QCoreApplication::processEvents();
    QCOMPARE(frame->image()->size(), QSize(900, 1400));
    QCOMPARE(sessions->shown(), sessions->at(1));
    QCOMPARE(strip()->currentRow(), 1);
}

// A photo chosen with a key or a click in the strip whose wait is then abandoned: the strip's
// selection, not only its current row, goes back to the photo on show.
void tst_IQEditingFrame::anAbandonedWaitLeavesTheStripOnThePhotoShown_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("arrow key") << true;
    QTest::newRow("click") << false;
}

void tst_IQEditingFrame::anAbandonedWaitLeavesTheStripOnThePhotoShown()
{
    QFETCH(bool, byKey);
    frame->addFiles({ portrait, slowRaw });
    QCOMPARE(frame->sessionList()->shownIndex(), 0);
    {
        ModalScript escape;
        escape.then<IQWaitingDialog>([](IQWaitingDialog *dialog) { dialog->reject(); });
        if (byKey) {
            strip()->setFocus();
            QTest::keyClick(strip(), Qt::Key_Right);
        } else {
            const QRect tile = strip()->visualItemRect(strip()->item(1));
            QTest::mouseClick(strip()->viewport(), Qt::LeftButton, {}, tile.center());
        }
        QVERIFY(escape.allStepsRan());
    }
    QCoreApplication::processEvents();
    QCOMPARE(frame->sessionList()->shownIndex(), 0);
    QCOMPARE(strip()->currentRow(), 0);
    const QList<QListWidgetItem *> selected = strip()->selectedItems();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(strip()->row(selected.first()), 0);
}

// Escape, then Save As while the abandoned read still runs: what is written is the look that
// was on show when Save As was chosen, with its photo's metadata, whatever arrives meanwhile.
void tst_IQEditingFrame::saveWritesWhatWasOnShowWhileAReadArrives()
{
    frame->addFiles({ portrait, slowRaw });
    panelCombo("colorProfileCombo")->setCurrentIndex(BlackAndWhite);
    QVERIFY(waitForResults(1));
    const QImage onShow = frame->image()->copy();
    {
        ModalScript escape;
        escape.then<IQWaitingDialog>([](IQWaitingDialog *dialog) { dialog->reject(); });
        strip()->setCurrentRow(1);
        QVERIFY(escape.allStepsRan());
    }
    QCOMPARE(strip()->currentRow(), 0);
    IQSessionList *sessions = frame->sessionList();
    const QString target = dir.filePath(QStringLiteral("during-read.png"));
    QString suggested;
    ModalScript script;
    script.then<QFileDialog>([&](QFileDialog *dialog) {
        // The abandoned read ends while the dialog is open.
        QVERIFY(QTest::qWaitFor([sessions] { return !sessions->isReading(); }, 60000));
        // The name suggested is the photo's with the film's.
        suggested = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        dialog->setDirectory(dir.path());
        chooseFilterAndType(dialog, 0, QStringLiteral("during-read"));
        acceptDialog(dialog);
    });
    QSignalSpy written(frame->saveQueue(), &IQSaveQueue::saveFinished);
    QCOMPARE(frame->save(), 1);
    QVERIFY(script.allStepsRan());
    QVERIFY(!written.isEmpty() || written.wait(60000));
    QCOMPARE(suggested, QStringLiteral("portrait - Kodak Tri-X 400"));
    QVERIFY(!sessions->isReading());
    const QImage saved(target);
    QCOMPARE(saved.convertToFormat(QImage::Format_ARGB32), onShow);
    QCOMPARE(*frame->image(), onShow);
    QVERIFY(!sessions->at(0)->hasUnsavedWork());
}

// Moving through the strip keeps every photo's look: coming back shows it again.
void tst_IQEditingFrame::eachPhotoKeepsItsLook()
{
    frame->addFiles({ portrait, large });
    panelCombo("colorProfileCombo")->setCurrentIndex(CrossProcessed);
    panelCombo("contrastCombo")->setCurrentIndex(2);
    QVERIFY(waitForResults(2));
    const QImage filmed = frame->image()->copy();

    strip()->setCurrentRow(1);
    QCOMPARE(frame->image()->size(), QSize(2400, 1600));
    QCOMPARE(panelCombo("colorProfileCombo")->currentIndex(), int(Original));
    panelCombo("colorProfileCombo")->setCurrentIndex(BlackAndWhite);
    QVERIFY(waitForResults(1));

    strip()->setCurrentRow(0);
    QCOMPARE(panelCombo("colorProfileCombo")->currentIndex(), int(CrossProcessed));
    QCOMPARE(panelCombo("contrastCombo")->currentIndex(), 2);
    QVERIFY(waitForResults(1));
    QCOMPARE(*frame->image(), filmed);
    QVERIFY(frame->hasResult());
    // Its history came along: undo takes back the contrast.
    QVERIFY(frame->canUndo());
    frame->undo();
    QCOMPARE(panelCombo("contrastCombo")->currentIndex(), 0);

    strip()->setCurrentRow(1);
    QCOMPARE(panelCombo("colorProfileCombo")->currentIndex(), int(BlackAndWhite));
    QCOMPARE(frame->unsavedSessions().size(), 2);
}

// A width that is no multiple of 4 is kept on show and in the saved file, pixel for pixel.
void tst_IQEditingFrame::widthIsKeptAsRead()
{
    const QString odd = dir.filePath(QStringLiteral("odd-858.png"));
    QVERIFY(stripes(858, 600, false).save(odd));
    frame->addFiles({ odd });
    QCOMPARE(frame->image()->size(), QSize(858, 600));
    QCOMPARE(*frame->image(), stripes(858, 600, false));
    panelCombo("colorProfileCombo")->setCurrentIndex(ColorNegative);
    QVERIFY(waitForResults(1));
    const QString saved = saveShownAs(QStringLiteral("odd-858-saved"));
    QVERIFY(!saved.isEmpty());
    const QImage written(saved);
    QCOMPARE(written.size(), QSize(858, 600));
    QCOMPARE(written.convertToFormat(QImage::Format_ARGB32), *frame->image());
}

void tst_IQEditingFrame::zoomCommandsAndModes()
{
    loadLarge();
    const double fit = frame->fittedScale();
    QVERIFY(fit < 1.0);
    QCOMPARE(frame->zoomMode(), ZoomFit);
    QCOMPARE(frame->currentScale(), fit);
    QCOMPARE(zoomSlider()->minimum(), int(fit * 10000));
    QCOMPARE(zoomSlider()->maximum(), 20000);

    QSignalSpy zoomed(frame.get(), &IQEditingFrame::zoomChanged);
    frame->zoomIn();
    QCOMPARE(frame->zoomMode(), ZoomFree);
    QCOMPARE(frame->currentScale(), 1.2 * fit);
    QCOMPARE(zoomed.size(), 1);
    QCOMPARE(frame->beforeDisplay()->scale(), frame->afterDisplay()->scale());
    QCOMPARE(zoomSlider()->value(), int(1.2 * fit * 10000));

    for (int i = 0; i < 10; ++i)
        frame->zoomIn();
    QCOMPARE(frame->zoomMode(), ZoomMax);
    QCOMPARE(frame->currentScale(), 2.0);
    QCOMPARE(frame->afterDisplay()->scale(), 2.0);

    frame->zoomOut();
    QCOMPARE(frame->zoomMode(), ZoomFree);
    QCOMPARE(frame->currentScale(), 1.6);
    for (int i = 0; i < 10; ++i)
        frame->zoomOut();
    QCOMPARE(frame->zoomMode(), ZoomFit);
    QCOMPARE(frame->currentScale(), fit); // stops exactly at the fit scale

    frame->zoomActual();
    QCOMPARE(frame->zoomMode(), ZoomActual);
    QCOMPARE(frame->currentScale(), 1.0);
    QCOMPARE(frame->afterDisplay()->displayPixmap().size(), QSize(2400, 1600));
    QVERIFY(qAbs(frame->beforeDisplay()->scale() - 1.0) < 1e-9);
    frame->zoomActual();
    QCOMPARE(frame->currentScale(), 1.0);

    frame->zoomFit();
    QCOMPARE(frame->zoomMode(), ZoomFit);
    QCOMPARE(frame->currentScale(), fit);
}

void tst_IQEditingFrame::zoomSliderSetsTheMode_data()
{
    QTest::addColumn<double>("value"); // 0 stands for the slider's minimum
    QTest::addColumn<int>("mode");
    QTest::newRow("the minimum") << 0.0 << int(ZoomFit);
    QTest::newRow("0.9") << 0.9 << int(ZoomFree);
    QTest::newRow("1.0") << 1.0 << int(ZoomActual);
    QTest::newRow("1.5") << 1.5 << int(ZoomFree);
    QTest::newRow("2.0") << 2.0 << int(ZoomMax);
}

void tst_IQEditingFrame::zoomSliderSetsTheMode()
{
    QFETCH(double, value);
    QFETCH(int, mode);
    loadLarge();
    const double target = value > 0 ? value : zoomSlider()->doubleMinimum();
    zoomSlider()->setValue(target);
    QCOMPARE(int(frame->zoomMode()), mode);
    QVERIFY(qAbs(frame->currentScale() - target) < 1e-9);
    QVERIFY(qAbs(frame->afterDisplay()->scale() - target) < 1e-9);
    QVERIFY(qAbs(frame->beforeDisplay()->scale() - target) < 1e-9);
}

void tst_IQEditingFrame::smallPictureIsShownAtActualSize()
{
    frame->addFiles({ testData(QStringLiteral("testorig.jpg")) });
    QCOMPARE(frame->zoomMode(), ZoomFit);
    QCOMPARE(frame->currentScale(), 1.0);
    QCOMPARE(zoomSlider()->minimum(), 10000);
    QCOMPARE(zoomSlider()->maximum(), 20000);
}

void tst_IQEditingFrame::resizeRefitsOnlyInFitMode()
{
    loadLarge();
    const double before = frame->currentScale();
    frame->resize(900, 700);
    QTRY_VERIFY(frame->currentScale() < before);
    QCOMPARE(frame->currentScale(), frame->fittedScale());
    QCOMPARE(frame->afterDisplay()->scale(), frame->currentScale());

    zoomSlider()->setValue(0.9);
    frame->resize(1300, 850);
    QTRY_VERIFY(frame->fittedScale() > before * 0.99);
    QCOMPARE(frame->zoomMode(), ZoomFree);
    QCOMPARE(frame->currentScale(), 0.9);
    QCOMPARE(zoomSlider()->minimum(), int(frame->fittedScale() * 10000));
}

void tst_IQEditingFrame::viewsStayInStep()
{
    loadLarge();
    QVERIFY(!frame->isBeforeShown());
    frame->zoomIn();
    frame->beforeAfter(); // the first comparison of the run fits both views
    QVERIFY(frame->isBeforeShown());
    QCOMPARE(frame->zoomMode(), ZoomFit);
    QCOMPARE(frame->beforeDisplay()->scale(), frame->afterDisplay()->scale());

    frame->zoomActual();
    QGraphicsView *after = frame->afterDisplay()->view();
    QGraphicsView *before = frame->beforeDisplay()->view();
    after->horizontalScrollBar()->setValue(120);
    after->verticalScrollBar()->setValue(90);
    QCOMPARE(before->horizontalScrollBar()->value(), 120);
    QCOMPARE(before->verticalScrollBar()->value(), 90);
    before->horizontalScrollBar()->setValue(40);
    QCOMPARE(after->horizontalScrollBar()->value(), 40);

    frame->beforeAfter();
    QVERIFY(!frame->isBeforeShown());
    frame->beforeAfter(); // later comparisons keep the mode and copy the scroll position
    QCOMPARE(frame->zoomMode(), ZoomActual);
    QCOMPARE(frame->beforeDisplay()->scale(), 1.0);
    QCOMPARE(before->horizontalScrollBar()->value(), after->horizontalScrollBar()->value());
    QCOMPARE(before->verticalScrollBar()->value(), after->verticalScrollBar()->value());
}

// Zoom Out from a view scrolled to the picture's right and bottom edges keeps those edges in the
// view (the middle of the view stays where it can), and the before view shows the same pixels
// at every step.
void tst_IQEditingFrame::zoomOutKeepsTheEdgeAndTheViewsInStep()
{
    loadLarge();
    frame->beforeAfter();
    frame->zoomIn();
    frame->zoomActual();
    QScrollBar *horizontal = frame->afterDisplay()->view()->horizontalScrollBar();
    QScrollBar *vertical = frame->afterDisplay()->view()->verticalScrollBar();
    QScrollBar *beforeHorizontal = frame->beforeDisplay()->view()->horizontalScrollBar();
    QScrollBar *beforeVertical = frame->beforeDisplay()->view()->verticalScrollBar();
    horizontal->setValue(horizontal->maximum());
    vertical->setValue(vertical->maximum());
    QVERIFY(horizontal->maximum() > 0 && vertical->maximum() > 0);
    while (frame->zoomMode() != ZoomFit) {
        frame->zoomOut();
        QCOMPARE(horizontal->value(), horizontal->maximum());
        QCOMPARE(vertical->value(), vertical->maximum());
        QCOMPARE(beforeHorizontal->value(), horizontal->value());
        QCOMPARE(beforeVertical->value(), vertical->value());
    }

    // From the middle: the middle stays, and the views stay in step.
    frame->zoomActual();
    horizontal->setValue(horizontal->maximum() / 2);
    const double middle = (horizontal->value() + horizontal->pageStep() / 2.0)
        / frame->currentScale();
    frame->zoomOut();
    const double after = (horizontal->value() + horizontal->pageStep() / 2.0)
        / frame->currentScale();
    QVERIFY2(qAbs(after - middle) < 2, qPrintable(QStringLiteral("%1 %2").arg(middle).arg(after)));
    QCOMPARE(beforeHorizontal->value(), horizontal->value());
}

// The split view: the original left of the divider, the look right of it, at the same zoom;
// the divider follows a drag near it, and Alt+Left and Alt+Right from the keyboard, while a drag
// elsewhere still scrolls.
void tst_IQEditingFrame::splitViewShowsTheOriginalLeftOfTheDivider()
{
    loadLarge();
    panelCombo("colorProfileCombo")->setCurrentIndex(BlackAndWhite);
    QVERIFY(waitForResults(1));
    frame->setSplitView(true);
    QVERIFY(frame->isSplitView());
    QVERIFY(frame->findChild<QPushButton *>(QStringLiteral("splitButn"))->isChecked());
    const QPixmap original = frame->beforeDisplay()->displayPixmap();
    const QPixmap look = frame->afterDisplay()->displayPixmap();
    QCOMPARE(original.size(), look.size());
    const int width = look.width(), middle = look.height() / 2;
    QImage shown = rendered(frame->afterDisplay());
    QCOMPARE(shown.pixel(width / 4, middle), pixelOf(original, width / 4, middle));
    QCOMPARE(shown.pixel(3 * width / 4, middle), pixelOf(look, 3 * width / 4, middle));
    QVERIFY(pixelOf(original, width / 4, middle) != pixelOf(look, width / 4, middle));
    auto *left = frame->findChild<QLabel *>(QStringLiteral("afterLeftLabel"));
    auto *right = frame->findChild<QLabel *>(QStringLiteral("afterRightLabel"));
    QVERIFY(left->isVisible() && right->isVisible());
    QCOMPARE(left->text(), QStringLiteral("Before"));
    QCOMPARE(right->text(), QStringLiteral("After"));

    // A drag from the divider moves it.
    QWidget *viewport = frame->afterDisplay()->view()->viewport();
    const QPoint divider = frame->afterDisplay()->view()->mapFromScene(QPointF(width / 2, middle));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, divider);
    QMouseEvent move(QEvent::MouseMove, divider - QPoint(width / 4, 0), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, divider - QPoint(width / 4, 0));
    QVERIFY2(qAbs(frame->afterDisplay()->splitPosition() - 0.25) < 0.01,
             qPrintable(QString::number(frame->afterDisplay()->splitPosition())));
    shown = rendered(frame->afterDisplay());
    QCOMPARE(shown.pixel(3 * width / 8, middle), pixelOf(look, 3 * width / 8, middle));

    // From the keyboard.
    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    QTest::keyClick(frame.get(), Qt::Key_Right, Qt::AltModifier);
    QVERIFY(qAbs(frame->afterDisplay()->splitPosition() - 0.30) < 0.01);

    frame->setSplitView(false);
    QVERIFY(!left->isVisible() && !right->isVisible());
    QCOMPARE(rendered(frame->afterDisplay()).pixel(width / 4, middle),
             pixelOf(look, width / 4, middle));
}

// Holding the backslash key shows the original in the after view, whole, until it comes up.
void tst_IQEditingFrame::holdingBackslashShowsTheOriginal()
{
    loadLarge();
    panelCombo("colorProfileCombo")->setCurrentIndex(BlackAndWhite);
    QVERIFY(waitForResults(1));
    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    const QPixmap original = frame->beforeDisplay()->displayPixmap();
    const QPixmap look = frame->afterDisplay()->displayPixmap();
    const int x = look.width() / 3, y = look.height() / 3;
    QTest::keyPress(strip(), Qt::Key_Backslash);
    QVERIFY(frame->isHoldingOriginal());
    QCOMPARE(rendered(frame->afterDisplay()).pixel(x, y), pixelOf(original, x, y));
    QCOMPARE(frame->findChild<QLabel *>(QStringLiteral("afterLeftLabel"))->text(),
             QStringLiteral("Before"));
    QTest::keyRelease(strip(), Qt::Key_Backslash);
    QVERIFY(!frame->isHoldingOriginal());
    QCOMPARE(rendered(frame->afterDisplay()).pixel(x, y), pixelOf(look, x, y));
}

// The previews show the photo on show; a click on one gives that photo the film, which the
// panel and the after view then show.
void tst_IQEditingFrame::filmPreviewsChooseTheFilmOfThePhotoOnShow()
{
    frame->addFiles({ portrait, large });
    IQLooksBrowser *browser = frame->looksBrowser();
    QVERIFY(browser->isVisible());
    QSignalSpy refreshed(browser, &IQLooksBrowser::refreshed);
    QVERIFY(browser->isRefreshing() ? refreshed.wait(30000) : !browser->tilePixmap(0).isNull());
    QCOMPARE(browser->tilePixmap(0).size(), QSize(51, 80)); // 900 x 1400, upright

    auto *tiles = browser->findChild<QListWidget *>(QStringLiteral("looksList"));
    const int row = browser->listedProfiles().indexOf(20);
    tiles->scrollToItem(tiles->item(row));
    QTest::mouseClick(tiles->viewport(), Qt::LeftButton, {},
                      tiles->visualItemRect(tiles->item(row)).center());
    QVERIFY(waitForResults(1));
    QCOMPARE(panelCombo("colorProfileCombo")->currentIndex(), int(BlackAndWhite));
    QCOMPARE(frame->sessionList()->shownResultLook().profile, 20);

    // Another photo brings its own tiles and its own film.
    strip()->setCurrentRow(1);
    QVERIFY(browser->isRefreshing());
    QVERIFY(refreshed.wait(30000));
    QCOMPARE(browser->tilePixmap(0).size(), QSize(120, 80));
    QVERIFY(tiles->item(0)->isSelected());

    // The View menu's switch hides the strip, and the views take its room.
    const int viewHeight = frame->afterDisplay()->view()->height();
    frame->setLooksBrowserShown(false);
    QVERIFY(!browser->isVisible());
    QTRY_VERIFY(frame->afterDisplay()->view()->height() > viewHeight);
}

void tst_IQEditingFrame::resultsReachTheAfterViewOnly()
{
    loadLarge();
    const QImage original = *frame->image();
    auto *busy = frame->findChild<QProgressIndicator *>(QStringLiteral("busyIndicator"));
    QVERIFY(busy);
    QVERIFY(!busy->isAnimated());
    QSignalSpy results(frame->engineControllerIfAny(), &IQEngineController::processBGRFinished);
    panelCombo("colorProfileCombo")->setCurrentIndex(BlackAndWhite);
    QVERIFY(busy->isAnimated()); // turning while the run is queued or running
    QVERIFY(results.wait());
    QTRY_VERIFY(!busy->isAnimated());
    QVERIFY(frame->hasResult());

    const QImage *shown = frame->image();
    QCOMPARE(*frame->beforeDisplay()->image(), original);
    bool changed = false;
    for (int y = 0; y < 1600; y += 97)
        for (int x = 0; x < 2400; x += 89) {
            const QRgb now = shown->pixel(x, y);
            QCOMPARE(qAlpha(now), qAlpha(original.pixel(x, y)));
            QCOMPARE(qRed(now), qGreen(now)); // black and white
            changed = changed || now != original.pixel(x, y);
        }
    QVERIFY(changed);
}

void tst_IQEditingFrame::resultOfAnotherSizeIsIgnored()
{
    loadLarge();
    const QImage shown = *frame->image();
    IQBGRData stale(640, 480);
    memset(stale.data, 0, size_t(stale.bytesPerLine) * stale.height);
    frame->bgrAlgorithmFinished(&stale, 0);
    QCOMPARE(*frame->image(), shown);
    QVERIFY(!frame->hasResult());
    frame->bgrAlgorithmFinished(nullptr, -2);
    QVERIFY(!frame->hasResult());
}

void tst_IQEditingFrame::saveAsWritesTheShownPicture()
{
    loadLarge();
    const QString target = dir.filePath(QStringLiteral("saved.png"));
    ModalScript script;
    QString suggested;
    script.then<QFileDialog>([&](QFileDialog *dialog) {
        suggested = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        dialog->setDirectory(dir.path());
        chooseFilterAndType(dialog, 0, QStringLiteral("saved"));
        acceptDialog(dialog);
    });
    QSignalSpy written(frame->saveQueue(), &IQSaveQueue::saveFinished);
    QTest::mouseClick(frame->adjustingPanel()->findChild<QPushButton *>("saveButton"),
                      Qt::LeftButton);
    QVERIFY(script.allStepsRan());
    QCOMPARE(suggested, QStringLiteral("large")); // no film: the photo's own name
    QCOMPARE(script.unexpectedDialogs(), QStringList());
    QVERIFY(!written.isEmpty() || written.wait(60000));
    QImage saved(target);
    QVERIFY(!saved.isNull());
    QCOMPARE(saved.convertToFormat(QImage::Format_ARGB32), *frame->image());
}

// Save As writes its file on a thread of its own: the window goes on at once, its status row
// naming the file being written, and a second save asked for meanwhile waits for the first.
void tst_IQEditingFrame::savesRunWhileTheWindowAnswers()
{
    // Noise, which a PNG encoder takes long to compress: 6 MP.
    QImage noise(3000, 2000, QImage::Format_RGB32);
    quint32 state = 12345;
    for (int y = 0; y < noise.height(); ++y) {
        auto *row = reinterpret_cast<quint32 *>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            row[x] = 0xff000000u | (state >> 8);
        }
    }
    const QString source = dir.filePath(QStringLiteral("noise.bmp"));
    QVERIFY(noise.save(source));
    frame->addFiles({ source });
    QCOMPARE(frame->image()->size(), noise.size());

    ModalScript script;
    for (const QString &name : { QStringLiteral("first"), QStringLiteral("second") }) {
        script.then<QFileDialog>([this, name](QFileDialog *dialog) {
            dialog->setDirectory(dir.path());
            chooseFilterAndType(dialog, 0, name);
            acceptDialog(dialog);
        });
    }
    QSignalSpy written(frame->saveQueue(), &IQSaveQueue::saveFinished);
    QCOMPARE(frame->save(), 1);
    QVERIFY(frame->isSaving());
    auto *status = frame->findChild<QLabel *>(QStringLiteral("saveStatusLabel"));
    auto *bar = frame->findChild<QProgressBar *>(QStringLiteral("saveProgressBar"));
    QVERIFY(status && bar && !status->isHidden() && !bar->isHidden());
    QVERIFY2(status->text().contains(QLatin1String("first.png")), qPrintable(status->text()));
    // The window is worked with while the file is on its way: a zoom step, and a second save,
    // which waits for the first.
    frame->zoomIn();
    QVERIFY(frame->currentScale() > frame->fittedScale());
    QVERIFY(frame->isSaving());
    QCOMPARE(frame->save(), 1);
    QVERIFY(written.wait(60000));
    QVERIFY(written.size() == 2 || written.wait(60000));
    QVERIFY(script.allStepsRan());
    QCOMPARE(script.unexpectedDialogs(), QStringList());
    QCOMPARE(written.at(0).at(0).toString(), dir.filePath(QStringLiteral("first.png")));
    QCOMPARE(written.at(1).at(0).toString(), dir.filePath(QStringLiteral("second.png")));
    QVERIFY(written.at(0).at(1).toBool() && written.at(1).at(1).toBool());
    QVERIFY(!frame->isSaving() && status->isHidden() && bar->isHidden());
    for (const char *name : { "first.png", "second.png" })
        QCOMPARE(QImage(dir.filePath(QLatin1String(name))).convertToFormat(QImage::Format_RGB32),
                 noise);
}

// Ctrl and a click add photos to the strip's selection, for a batch: each comes on show, and
// the photos selected before it stay selected, also after a photo that is read behind the
// waiting dialog.
void tst_IQEditingFrame::severalPhotosSelectedStaySelected()
{
    const QString testorig = testData(QStringLiteral("testorig.jpg"));
    frame->addFiles({ portrait, testorig, slowRaw });
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    for (int row : { 1, 2 }) {
        strip()->scrollToItem(strip()->item(row));
        QTest::mouseClick(strip()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          strip()->visualItemRect(strip()->item(row)).center());
        QCOMPARE(frame->sessionList()->shownIndex(), row);
    }
    QCOMPARE(frame->selectedRows(), QVector<int>({ 0, 1, 2 }));
    // A plain click chooses one photo again.
    QTest::mouseClick(strip()->viewport(), Qt::LeftButton, {},
                      strip()->visualItemRect(strip()->item(1)).center());
    QCOMPARE(frame->selectedRows(), QVector<int>({ 1 }));
}

// A 24 MP photo opened and given a film in a process whose address space is held, step by step,
// from too small to read it up to enough for everything: wherever an allocation fails (the read,
// the conversions, the engine's buffers and run, the after view's own copy, the display), the
// photographer gets an empty view or the picture without its result, and the program goes on:
// no abort, no crash, no hang.
void tst_IQEditingFrame::allocationFailuresNeverEndTheProgram()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    QSKIP("the sanitizers reserve more address space than any step gives");
#endif
    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("large.jpg"));
    {
        QImage picture(6000, 4000, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                line[x] = qRgb(x / 24, y / 16, (x + y) / 40);
        }
        QImageWriter writer(photo, "jpeg");
        writer.setQuality(70);
        QVERIFY(writer.write(picture));
    }
    auto outcome = [&photo](int marginMegabytes) {
        QProcess process;
        process.start(QStringLiteral(FRAME_UNDER_LIMIT),
                      { photo, QString::number(marginMegabytes) });
        if (!process.waitForFinished(180000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0)
            return QStringLiteral("ended badly: %1 %2")
                .arg(process.exitStatus() == QProcess::NormalExit ? "exit" : "signal")
                .arg(process.exitStatus() == QProcess::NormalExit ? process.exitCode()
                                                                  : process.error());
        return QString::fromUtf8(process.readAllStandardOutput()).simplified();
    };
    const QStringList sound { QStringLiteral("no picture no result"),
                              QStringLiteral("picture 6000x4000 no result"),
                              QStringLiteral("picture 6000x4000 result") };
    QCOMPARE(outcome(0), sound.at(2));
    QCOMPARE(outcome(16), sound.at(0));
    for (int margin = 40; margin <= 640; margin += 24) {
        const QString seen = outcome(margin);
        QVERIFY2(sound.contains(seen),
                 qPrintable(QStringLiteral("%1 MB: %2").arg(margin).arg(seen)));
    }
}

QTEST_MAIN(tst_IQEditingFrame)
#include "tst_iqeditingframe.moc"
