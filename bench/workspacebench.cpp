// The road from a change in the film panel to the new result in the after view, with the real
// widgets on the offscreen platform, on a 24-megapixel photo in a 1600 x 1000 editing frame at
// the fit scale and at actual size; beside the engine's run alone and one memcpy of the
// picture on one thread. Also the longest time the interface thread stays away from its event
// loop on that road, and the time from choosing a photo in the strip to its fitted picture
// beside decoding the file alone: once while its picture is kept in memory, once read afresh.
// Before those, the film previews of every film beside the engine's run: made alone, and made
// after a change in the panel while the look's own run goes, with the longest block then; and
// the work of each move of the split view's divider; and Save As of the picture as PNG from the
// window's save queue, beside writing it on the interface thread; and Save As to JPEG beside the
// command-line tool's encode of the same picture.
//
//   workspacebench [repetitions] [RAW file]

#include "benchpicture.h"
#include "bgrjpeg.h"
#include "busywatch.h"
#include "iqadjustingframe.h"
#include "iqeditingframe.h"
#include "iqeditsession.h"
#include "iqenginecontroller.h"
#include "iqfilmengine.h"
#include "iqfilmprocessingframe.h"
#include "iqimagedisplaycontroller.h"
#include "imageexport.h"
#include "iqlooksbrowser.h"
#include "iqsavequeue.h"
#include "iqsessionlist.h"

#include <QApplication>
#include <QMouseEvent>
#include <QGraphicsView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QImageReader>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtPlugin>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <vector>

Q_IMPORT_PLUGIN(QRawPlugin)

namespace {

void report(const char *name, double ms, double floor, const char *floorName)
{
    std::printf("%-66s %9.1f ms %7.2f x %s\n", name, ms, ms / floor, floorName);
}

struct Road
{
    double change; // from the panel's change to the result in the after view
    double longestBlock;
};

// Alternates two contrast levels in the panel, each change one run, and times each road.
Road changeToScreen(IQEditingFrame &frame, BusyWatch &watch, int repetitions)
{
    QComboBox *contrast = frame.adjustingPanel()->filmModule()->findChild<QComboBox *>(
        QStringLiteral("contrastCombo"));
    QEventLoop loop;
    QElapsedTimer clock;
    double arrived = 0;
    // Connected after the frame's own receiver: it runs once the after view holds the result.
    const auto connection = QObject::connect(frame.engineControllerIfAny(),
                                             &IQEngineController::processBGRFinished, [&] {
                                                 arrived = clock.nsecsElapsed() / 1e6;
                                                 loop.quit();
                                             });
    std::vector<double> roads, blocks;
    for (int i = 0; i < repetitions + 1; ++i) {
        watch.reset();
        clock.start();
        contrast->setCurrentIndex(contrast->currentIndex() == 1 ? 2 : 1);
        loop.exec();
        if (i == 0)
            continue; // the first run of a picture also makes its result buffer
        roads.push_back(arrived);
        blocks.push_back(watch.longestMilliseconds());
    }
    QObject::disconnect(connection);
    return { median(roads), *std::max_element(blocks.begin(), blocks.end()) };
}

// The split view's divider dragged across the after view: for each move of the pointer, the
// work from the move event to the repainted view, done at once (median and longest).
std::pair<double, double> dividerMoves(IQEditingFrame &frame, int moves)
{
    frame.setSplitView(true);
    QGraphicsView *view = frame.afterDisplay()->view();
    QWidget *viewport = view->viewport();
    viewport->repaint();
    const QRectF scene = view->scene()->sceneRect();
    const double y = scene.height() / 2;
    const auto at = [&](double x) { return view->mapFromScene(QPointF(x, y)); };
    double x = frame.afterDisplay()->splitPosition() * scene.width();
    QMouseEvent press(QEvent::MouseButtonPress, at(x), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    std::vector<double> times;
    const double step = scene.width() * 0.8 / moves;
    x = scene.width() * 0.1;
    for (int i = 0; i < moves; ++i, x += step) {
        times.push_back(milliseconds([&] {
            QMouseEvent move(QEvent::MouseMove, at(x), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
            viewport->repaint();
        }));
    }
    QMouseEvent release(QEvent::MouseButtonRelease, at(x), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    frame.setSplitView(false);
    return { median(times), *std::max_element(times.begin(), times.end()) };
}

struct Previews
{
    double time; // from the change to the last tile shown
    double longestBlock;
};

// The film previews of every film for the 24 MP photo, in a strip of their own beside the
// frame, so that no run of the photo's look shares the cores: after a change of a level (the
// small copy of the photo kept), or for a new photo (its small copy made first).
Previews previewsAlone(IQEditingFrame &frame, BusyWatch &watch, int repetitions, bool newPhoto)
{
    IQLooksBrowser browser;
    browser.resize(1600, browser.sizeHint().height());
    browser.show();
    const QImage picture = frame.sessionList()->shown()->picture();
    std::unique_ptr<IQEditSession> session;
    quint64 read = 0;
    const auto newSession = [&] {
        auto next = std::make_unique<IQEditSession>(QStringLiteral("photo.jpg"));
        next->takeRead(++read, picture, PhotoMetadata(), QString());
        browser.setSession(next.get());
        session = std::move(next);
    };
    QEventLoop loop;
    QObject::connect(&browser, &IQLooksBrowser::refreshed, &loop, &QEventLoop::quit);
    newSession();
    loop.exec();
    std::vector<double> times, blocks;
    for (int i = 0; i < repetitions; ++i) {
        watch.reset();
        times.push_back(milliseconds([&] {
            if (newPhoto) {
                newSession();
            } else {
                IQFilmEngineParam look = session->look();
                look.contrast = look.contrast == 1 ? 2 : 1;
                session->setLook(look);
            }
            loop.exec();
        }));
        blocks.push_back(watch.longestMilliseconds());
    }
    browser.setSession(nullptr);
    return { median(times), *std::max_element(blocks.begin(), blocks.end()) };
}

struct PreviewRoad
{
    double previews; // from the change in the panel to the last preview tile shown
    double result; // from the change to the look's result in the after view
    double longestBlock;
};

// A change of the contrast in the panel, as in changeToScreen, with the film previews of every
// film shown: the look's own run and the previews' tiles share the cores.
PreviewRoad changeWithPreviews(IQEditingFrame &frame, BusyWatch &watch, int repetitions)
{
    IQLooksBrowser *browser = frame.looksBrowser();
    QComboBox *contrast = frame.adjustingPanel()->filmModule()->findChild<QComboBox *>(
        QStringLiteral("contrastCombo"));
    QEventLoop loop;
    QElapsedTimer clock;
    double previewsAt = 0, resultAt = 0;
    const auto finishWhenBoth = [&] {
        if (previewsAt > 0 && resultAt > 0)
            loop.quit();
    };
    const auto results = QObject::connect(frame.engineControllerIfAny(),
                                          &IQEngineController::processBGRFinished, [&] {
                                              resultAt = clock.nsecsElapsed() / 1e6;
                                              finishWhenBoth();
                                          });
    const auto previews = QObject::connect(browser, &IQLooksBrowser::refreshed, [&] {
        previewsAt = clock.nsecsElapsed() / 1e6;
        finishWhenBoth();
    });
    std::vector<double> previewTimes, resultTimes, blocks;
    for (int i = 0; i < repetitions + 1; ++i) {
        watch.reset();
        previewsAt = resultAt = 0;
        clock.start();
        contrast->setCurrentIndex(contrast->currentIndex() == 1 ? 2 : 1);
        loop.exec();
        if (i == 0)
            continue;
        previewTimes.push_back(previewsAt);
        resultTimes.push_back(resultAt);
        blocks.push_back(watch.longestMilliseconds());
    }
    QObject::disconnect(results);
    QObject::disconnect(previews);
    return { median(previewTimes), median(resultTimes),
             *std::max_element(blocks.begin(), blocks.end()) };
}

double engineRunAlone(IQEditingFrame &frame, int repetitions)
{
    const QImage *picture = frame.image();
    const int stride = (picture->width() * 3 + 3) / 4 * 4;
    std::vector<unsigned char> out(size_t(stride) * picture->height());
    IQFilmEngine *engine = frame.engineControllerIfAny()->ensureEngine();
    return medianMilliseconds(repetitions, [&] {
        engine->process(out.data(), picture->width(), picture->height(), stride);
    });
}

// From choosing a row in the strip to its picture fitted in both views.
struct Choice
{
    double first; // to the first picture painted in the views, or the full one without it
    double full; // to the full picture fitted in the views
};

Choice selectToScreen(IQEditingFrame &frame, int row, int other, int repetitions)
{
    QListWidget *strip = frame.findChild<QListWidget *>(QStringLiteral("fileListWidget"));
    std::vector<double> firsts, fulls;
    QElapsedTimer clock;
    double first = -1;
    // Connected after the frame's own slot: the views show the first picture already.
    const QMetaObject::Connection firstShown = QObject::connect(
        frame.sessionList(), &IQSessionList::firstPictureArrived, [&] {
            frame.afterDisplay()->view()->viewport()->repaint();
            frame.beforeDisplay()->view()->viewport()->repaint();
            first = clock.nsecsElapsed() / 1e6;
        });
    for (int i = 0; i < repetitions; ++i) {
        strip->setCurrentRow(other);
        first = -1;
        clock.start();
        strip->setCurrentRow(row);
        const double full = clock.nsecsElapsed() / 1e6;
        fulls.push_back(full);
        firsts.push_back(first < 0 ? full : first);
    }
    QObject::disconnect(firstShown);
    return { median(firsts), median(fulls) };
}

struct ZoomWork
{
    double step; // a zoom step at about 1.5, to the repainted views
    double stepBelow; // a zoom step below actual size, larger than the views, to them repainted
    double scroll; // a scroll by 64 pixels at that scale, to the repainted views
    double longestScroll;
};

void waitForTheEngine(IQEditingFrame &frame)
{
    QEventLoop settle;
    QObject::connect(frame.engineControllerIfAny(), &IQEngineController::busyChanged, &settle,
                     [&](bool busy) {
                         if (!busy)
                             settle.quit();
                     });
    if (frame.engineControllerIfAny()->isBusy())
        settle.exec();
}

// Both views draw a zoom step or a scroll afresh, as the first time the user goes there.
void forgetWhatTheViewsDrew(IQEditingFrame &frame)
{
    frame.afterDisplay()->forgetShownParts();
    frame.beforeDisplay()->forgetShownParts();
}

// The interface thread's work of zoom steps from 1.2 to 1.44 and back to 1.15 of the photo in
// `row`, and of scrolling at 1.44: each timed to the views repainted, the steps drawn afresh.
ZoomWork zoomAndScroll(IQEditingFrame &frame, int row, int repetitions)
{
    frame.findChild<QListWidget *>(QStringLiteral("fileListWidget"))->setCurrentRow(row);
    // The film on this photo too, so that both views show pictures of their own, as they do on
    // the 24 MP photo.
    frame.adjustingPanel()
        ->filmModule()
        ->findChild<QComboBox *>("colorProfileCombo")
        ->setCurrentIndex(ColorPositive);
    waitForTheEngine(frame);
    std::vector<double> steps, stepsBelow, scrolls;
    QScrollBar *bar
        = frame.findChild<QGraphicsView *>(QStringLiteral("graphicsView"))->horizontalScrollBar();
    for (int i = 0; i < repetitions; ++i) {
        // From 1.2, the step the zoom-in key makes from actual size.
        frame.zoomActual();
        frame.zoomIn();
        QCoreApplication::processEvents();
        forgetWhatTheViewsDrew(frame);
        steps.push_back(milliseconds([&] {
            frame.zoomIn();
            QCoreApplication::processEvents();
        }));
        // On into parts not seen yet: the tiles reach past the view's edge, so most scrolls
        // draw from tiles made already and about one in four makes a column of new ones.
        for (int k = 0; k < 4; ++k)
            scrolls.push_back(milliseconds([&] {
                bar->setValue(bar->value() + 64);
                QCoreApplication::processEvents();
            }));
        // Back from 1.44 to 1.15, as a zoom out lands at 0.8 of the scale.
        forgetWhatTheViewsDrew(frame);
        steps.push_back(milliseconds([&] {
            frame.zoomOut();
            QCoreApplication::processEvents();
        }));
    }
    // Below actual size, from 1.0 to 0.8 and on to 0.64: the picture still larger than the
    // views.
    for (int i = 0; i < repetitions; ++i) {
        frame.zoomActual();
        QCoreApplication::processEvents();
        for (int k = 0; k < 2; ++k) {
            forgetWhatTheViewsDrew(frame);
            stepsBelow.push_back(milliseconds([&] {
                frame.zoomOut();
                QCoreApplication::processEvents();
            }));
        }
    }
    frame.zoomFit();
    const double longestScroll = *std::max_element(scrolls.begin(), scrolls.end());
    return { median(steps), median(stepsBelow), median(scrolls), longestScroll };
}

// libjpeg's own decoding at 1/8 of the size into four bytes a pixel: the least a first picture
// of the file can cost, its whole entropy decoding.
double decodeEighthAlone(const QString &path, int repetitions)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    const QByteArray bytes = file.readAll();
    return medianMilliseconds(repetitions, [&] {
        if (decodeBgrJpeg(bytes, QImage::Format_RGB32, 8).isNull())
            std::abort();
    });
}

double decodeAlone(const QString &path, int repetitions)
{
    return medianMilliseconds(repetitions, [&] {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        if (reader.read().isNull())
            std::abort();
    });
}

} // namespace

struct SaveRoad
{
    double time; // from asking for the save to its end reported
    double longestBlock;
};

// Save As of the picture on show to a PNG, from the window's save queue (the save dialog left
// out), with the longest block of the interface thread while the file is written.
SaveRoad saveOffTheInterfaceThread(IQEditingFrame &frame, BusyWatch &watch, const QString &path,
                                   int repetitions)
{
    IQSaveQueue *saves = frame.saveQueue();
    QEventLoop loop;
    const auto connection = QObject::connect(saves, &IQSaveQueue::saveFinished, &loop,
                                             &QEventLoop::quit);
    std::vector<double> times, blocks;
    QElapsedTimer clock;
    for (int i = 0; i < repetitions; ++i) {
        // The watch's events posted while the interface thread wrote the floor's files.
        QCoreApplication::processEvents();
        watch.reset();
        clock.start();
        saves->save(nullptr, IQFilmEngineParam(), *frame.image(), PhotoMetadata(), path);
        loop.exec();
        times.push_back(clock.nsecsElapsed() / 1e6);
        blocks.push_back(watch.longestMilliseconds());
    }
    QObject::disconnect(connection);
    return { median(times), *std::max_element(blocks.begin(), blocks.end()) };
}

// The same file written on this thread, as the window once did: the floor of the save.
double writeAlone(const QImage &picture, const QString &path, int repetitions)
{
    std::vector<double> times;
    QElapsedTimer clock;
    for (int i = 0; i < repetitions; ++i) {
        clock.start();
        if (!writePictureFile(picture, path).isEmpty())
            return -1;
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    return median(times);
}

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const QString raw = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    const std::vector<unsigned char> bgr = makeBenchPicture();
    std::vector<unsigned char> copy(bgr.size());
    const double floor = medianCopyMilliseconds(repetitions, bgr, copy);

    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
    const QString small = dir.filePath(QStringLiteral("small.jpg"));
    const QString sixMegapixels = dir.filePath(QStringLiteral("six.jpg"));
    if (!benchImage(bgr).save(photo, "JPEG", 92)
        || !benchImage(bgr).scaled(600, 400).save(small, "JPEG", 92)
        || !benchImage(bgr).scaled(3000, 2000).save(sixMegapixels, "JPEG", 92))
        return 1;

    IQEditingFrame frame;
    frame.resize(1600, 1000);
    frame.show();
    QStringList files { photo, small, sixMegapixels };
    if (!raw.isEmpty())
        files << raw;
    frame.addFiles(files);
    if (frame.image()->size() != QSize(BENCH_WIDTH, BENCH_HEIGHT))
        return 1;
    frame.adjustingPanel()
        ->filmModule()
        ->findChild<QComboBox *>("colorProfileCombo")
        ->setCurrentIndex(ColorPositive);
    BusyWatch watch;

    std::printf("24 MP photo (6000 x 4000) in a 1600 x 1000 editing frame, median of %d runs\n\n",
                repetitions);
    report("memcpy of the picture, 1 thread", floor, floor, "memcpy");
    QEventLoop settle;
    QObject::connect(frame.engineControllerIfAny(), &IQEngineController::busyChanged, &settle,
                     [&](bool busy) {
                         if (!busy)
                             settle.quit();
                     });
    if (frame.engineControllerIfAny()->isBusy())
        settle.exec();
    QObject::connect(frame.looksBrowser(), &IQLooksBrowser::refreshed, &settle, &QEventLoop::quit);
    if (frame.looksBrowser()->isRefreshing())
        settle.exec();
    const double run = engineRunAlone(frame, repetitions);
    report("engine run alone (Astia 100F, its grain, a contrast level)", run, floor, "memcpy");
    std::printf("\n");
    const Previews afterLevel = previewsAlone(frame, watch, repetitions, false);
    report("film previews (28 films, the original), level changed, alone", afterLevel.time, run,
           "engine run");
    report("  longest block of the interface thread", afterLevel.longestBlock, run, "engine run");
    const Previews newPhoto = previewsAlone(frame, watch, repetitions, true);
    report("film previews (28 films, the original) of a new photo, alone", newPhoto.time, run,
           "engine run");
    report("  longest block of the interface thread", newPhoto.longestBlock, run, "engine run");
    const PreviewRoad withPreviews = changeWithPreviews(frame, watch, repetitions);
    report("change in the panel to the look's result, previews shown", withPreviews.result, run,
           "engine run");
    report("  to the last film preview, made after the result", withPreviews.previews, run,
           "engine run");
    report("  longest block of the interface thread", withPreviews.longestBlock, run, "engine run");
    // The roads below are the look's alone.
    frame.setLooksBrowserShown(false);
    std::printf("\n");
    const Road fitted = changeToScreen(frame, watch, repetitions);
    report("change to screen, fit scale", fitted.change, run, "engine run");
    report("  longest block of the interface thread", fitted.longestBlock, run, "engine run");
    frame.zoomActual();
    const Road actual = changeToScreen(frame, watch, repetitions);
    report("change to screen, actual size", actual.change, run, "engine run");
    report("  longest block of the interface thread", actual.longestBlock, run, "engine run");
    const auto movesActual = dividerMoves(frame, 60);
    frame.zoomFit();
    const auto movesFitted = dividerMoves(frame, 60);
    report("split divider, one move to the repainted view, fit scale", movesFitted.first, run,
           "engine run");
    report("  the longest of 60 moves", movesFitted.second, run, "engine run");
    report("split divider, one move to the repainted view, actual size", movesActual.first, run,
           "engine run");
    report("  the longest of 60 moves", movesActual.second, run, "engine run");

    std::printf("\n");
    // A PNG of 24 MP takes seconds to encode: three saves of each kind.
    const int saves = std::min(repetitions, 3);
    const QString saved = dir.filePath(QStringLiteral("saved.png"));
    const double written = writeAlone(*frame.image(), saved, saves);
    report("writing the 24 MP picture as PNG alone (writePicture)", written, run, "engine run");
    const SaveRoad save = saveOffTheInterfaceThread(frame, watch, saved, saves);
    report("Save As of it from the window, off the interface thread", save.time, written,
           "writing alone");
    report("  longest block of the interface thread", save.longestBlock, written, "writing alone");

    // JPEG at the window's quality: Save As beside the command-line tool's road, which encodes
    // the engine's three-byte picture as it lies.
    const QString savedJpeg = dir.filePath(QStringLiteral("saved.jpg"));
    const QImage asTheToolHasIt = frame.image()->convertToFormat(QImage::Format_BGR888);
    const double toolEncode = writeAlone(asTheToolHasIt, savedJpeg, repetitions);
    report("the tool's JPEG encode of the 24 MP picture (three bytes a pixel)", toolEncode, run,
           "engine run");
    const SaveRoad jpegSave = saveOffTheInterfaceThread(frame, watch, savedJpeg, repetitions);
    report("Save As of it to JPEG from the window (goal 1.1 x)", jpegSave.time, toolEncode,
           "tool's encode");
    report("  longest block of the interface thread", jpegSave.longestBlock, toolEncode,
           "tool's encode");

    std::printf("\n");
    const ZoomWork six = zoomAndScroll(frame, 2, repetitions);
    const ZoomWork full = zoomAndScroll(frame, 0, repetitions);
    report("zoom step about 1.5, 6 MP, to the repainted views", six.step, run, "engine run");
    report("zoom step about 1.5, 24 MP (goal 16 ms and 1.2 x)", full.step, six.step, "6 MP step");
    report("zoom step below actual size (1.0 to 0.8 to 0.64), 6 MP", six.stepBelow, run,
           "engine run");
    report("zoom step below actual size, 24 MP", full.stepBelow, six.stepBelow, "6 MP step");
    report("scroll by 64 pixels at 1.44, 6 MP", six.scroll, run, "engine run");
    report("scroll by 64 pixels at 1.44, 24 MP (goal 16 ms and 1.2 x)", full.scroll, six.scroll,
           "6 MP scroll");
    report("  the longest scroll, 6 MP", six.longestScroll, run, "engine run");
    report("  the longest scroll, 24 MP", full.longestScroll, six.longestScroll, "6 MP longest");

    std::printf("\n");
    const double decode = decodeAlone(photo, repetitions);
    report("decoding the 24 MP JPEG alone (QImageReader)", decode, floor, "memcpy");
    report("choosing it in the strip again, its picture kept",
           selectToScreen(frame, 0, 1, repetitions).full, decode, "decoding");
    // From here on no picture stays in memory when another is shown: every choice reads.
    frame.sessionList()->setKeptPictureBytes(0);
    const Choice afresh = selectToScreen(frame, 0, 1, repetitions);
    report("  the decoder's 1/8 decoding of it alone, a first picture's floor",
           decodeEighthAlone(photo, repetitions), decode, "decoding");
    report("choosing it read afresh, to its first picture (goal 0.35 x)", afresh.first, decode,
           "decoding");
    report("  to its full picture, fitted (goal 1.1 x)", afresh.full, decode, "decoding");
    if (!raw.isEmpty()) {
        const double develop = decodeAlone(raw, repetitions);
        report("developing the RAW alone (QImageReader)", develop, floor, "memcpy");
        const Choice rawChoice = selectToScreen(frame, 3, 1, repetitions);
        report("choosing it, to its first picture (goal 0.2 x)", rawChoice.first, develop,
               "developing");
        report("  to its full picture, fitted (goal 1.05 x)", rawChoice.full, develop,
               "developing");
    }
    return 0;
}
