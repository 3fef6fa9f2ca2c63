// A start of the application's single-instance guard, for the tests that run several of them
// as real processes. A primary prints "primary", its key, and then what later starts hand over;
// it ends cleanly on a line "quit" on its standard input. A later start ends inside the guard.

#include "singleapplication.h"
#include "singleapplicationprivate.h"

#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    SingleApplication app(argc, argv, false, SingleApplication::UserScope, 1000);
    std::printf("primary %lld\nkey %s\n", QCoreApplication::applicationPid(),
                qPrintable(SingleApplicationPrivate::deriveKey(
                    SingleApplicationPrivate::currentUserName(), true)));
    std::fflush(stdout);
    QObject::connect(&app, &SingleApplication::instanceStarted, [] {
        std::printf("started\n");
        std::fflush(stdout);
    });
    QObject::connect(&app, &SingleApplication::filesHandedOver, [](const QStringList &paths) {
        std::printf("files %s\n", qPrintable(paths.join(QLatin1Char('|'))));
        std::fflush(stdout);
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&app] {
        char line[64] = {};
        if (!std::fgets(line, sizeof line, stdin) || qstrncmp(line, "quit", 4) == 0)
            app.quit();
    });
    return app.exec();
}
