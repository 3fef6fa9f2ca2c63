// A start of the application with its real window, for the tests of quitting while work is still
// going. A later start hands over inside the guard and ends with 0, as the application does. A
// primary prints "primary", imports the photos it was given (as "Open With" does) and prints
// "imported"; it prints "shown WxH" for every photo that comes on show, and "closed" once its
// window has closed after a line on its standard input.

#include "iqeditingframe.h"
#include "mainwindow.h"
#include "poolthreads.h"
#include "singleapplication.h"
#include "testinstancename.h"

#include <QSocketNotifier>
#include <QThreadPool>
#include <QTimer>
#include <QtPlugin>

#include <cstdio>
#include <unistd.h>

Q_IMPORT_PLUGIN(QRawPlugin)

namespace {

void report(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    takeTestInstanceName();
    SingleApplication app(argc, argv, false, SingleApplication::UserScope, 1000);
    startPoolThreadsForGood(QThreadPool::globalInstance());
    report(QStringLiteral("primary %1").arg(QCoreApplication::applicationPid()));
    MainWindow window;
    window.show();
    window.attachToInstance(&app);
    QObject::connect(window.editingFrame(), &IQEditingFrame::imageChanged, [](const QImage *image) {
        if (image && !image->isNull())
            report(QStringLiteral("shown %1x%2").arg(image->width()).arg(image->height()));
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&window, &input] {
        char line[64] = {};
        // Any line, or the end of the input, closes the window as the user would.
        if (std::fgets(line, sizeof line, stdin) || std::feof(stdin)) {
            input.setEnabled(false);
            window.close();
            report(QStringLiteral("closed"));
        }
    });
    const QStringList photos = app.arguments().mid(1);
    QTimer::singleShot(0, &window, [&window, photos] {
        window.importFiles(photos);
        report(QStringLiteral("imported"));
    });
    return app.exec();
}
