// Tintreel: gives digital photographs the look of analogue film.

#include "appsetup.h"
#include "imageexport.h"
#include "librarymessages.h"
#include "mainwindow.h"
#include "poolthreads.h"
#include "singleapplication.h"

#include <QThreadPool>
#include <QTimer>
#include <QtPlugin>

Q_IMPORT_PLUGIN(QRawPlugin)

int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    // Part of the single-instance key: it is set before the application object derives it.
    QCoreApplication::setApplicationVersion(QStringLiteral(TINTREEL_VERSION));
    SingleApplication app(argc, argv, false, SingleApplication::UserScope, 1000);
    keepReadingWarningsInTheDebugLog();
    reportFileSizeLimitAsWriteError();
    // Qt converts larger pictures on its global pool and waits for the tasks.
    startPoolThreadsForGood(QThreadPool::globalInstance());

    applyApplicationLook();
    loadTranslations();

    MainWindow window;
    window.show();
    centreOnDesktop(&window);
    window.attachToInstance(&app);
    // Photos named on the command line ("Open With" in a file manager), once the loop runs.
    const QStringList named = app.arguments().mid(1);
    QTimer::singleShot(0, &window, [&window, named] { window.importFiles(named); });
    return app.exec();
}
