// Opens one photo in the editing frame and develops it with a film look, with the process's
// address space held to a margin above what it uses once its window is up:
//
//   frameunderlimit PHOTO MARGIN_MB
//
// It prints what the photographer would see, "picture WxH" or "no picture", then "result" or
// "no result", and ends with 0. Tests step the margin across a large picture's whole path (the
// read, the conversions, the engine's buffers, its run, the display): at every step the program
// must end this way, never by an abort or a hang. MARGIN_MB 0 sets no limit.

#include "iqadjustingframe.h"
#include "iqeditingframe.h"
#include "iqenginecontroller.h"
#include "iqfilmprocessingframe.h"
#include "poolthreads.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QThreadPool>
#include <QTimer>
#include <QtPlugin>

#include <cstdio>

#include <sys/resource.h>

Q_IMPORT_PLUGIN(QRawPlugin)

namespace {

qint64 addressSpaceInUse()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

bool limitAddressSpace(qint64 bytes)
{
    rlimit limit {};
    limit.rlim_cur = limit.rlim_max = rlim_t(bytes);
    return setrlimit(RLIMIT_AS, &limit) == 0;
}

void report(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    // As the application does at its start.
    startPoolThreadsForGood(QThreadPool::globalInstance());
    IQEditingFrame frame;
    frame.resize(1280, 800);
    frame.show();
    QApplication::processEvents();
    const qint64 margin = QByteArray(argv[2]).toLongLong() * 1024 * 1024;
    if (margin > 0 && !limitAddressSpace(addressSpaceInUse() + margin))
        return 2;

    bool runRequested = false;
    QObject::connect(&frame, &IQEditingFrame::imageChanged, &frame, [&](const QImage *image) {
        if (!image || image->isNull()) {
            report("no picture");
            report("no result");
            QApplication::exit(0);
            return;
        }
        report(
            qPrintable(QStringLiteral("picture %1x%2").arg(image->width()).arg(image->height())));
        // A film of another family, as a photographer's first choice would start a run.
        auto *family = frame.adjustingPanel()->filmModule()->findChild<QComboBox *>(
            QStringLiteral("colorProfileCombo"));
        if (family)
            family->setCurrentIndex((family->currentIndex() + 1) % family->count());
        runRequested = true;
    });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &frame, [&] {
        IQEngineController *engine = frame.engineControllerIfAny();
        if (!runRequested || (engine && engine->isBusy()))
            return;
        report(frame.hasResult() ? "result" : "no result");
        QApplication::exit(0);
    });
    watch.start(50);
    QTimer::singleShot(0, &frame, [&] { frame.addFiles({ QString::fromLocal8Bit(argv[1]) }); });
    // A step that neither finishes nor fails would leave the photographer waiting for ever.
    QTimer::singleShot(120000, &frame, [] {
        report("timeout");
        QApplication::exit(4);
    });
    return app.exec();
}
