// A start of the application's single-instance guard, for the tests that run several of them
// as real processes. A primary prints "primary", its key, and then what later starts hand over;
// it ends cleanly on a line "quit" on its standard input. A later start ends inside the guard.
// With "--peer KEY" it is no start but a bare peer: it connects to the primary listening under
// KEY and sends a well-formed handshake, ending with 0 when it could connect, 1 when not.

#include "instancehandshake.h"
#include "singleapplication.h"
#include "singleapplicationprivate.h"
#include "testinstancename.h"

#include <QLocalSocket>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {

int sendHandshake(const QString &key)
{
    QLocalSocket socket;
    socket.connectToServer(key);
    if (!socket.waitForConnected(2000))
        return 1;
    socket.write(encodeHandshake(key, NewInstanceConnection, 0));
    socket.waitForBytesWritten(2000);
    socket.waitForDisconnected(1000);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--peer") == 0) {
        QCoreApplication app(argc, argv);
        return sendHandshake(QString::fromLocal8Bit(argv[2]));
    }
    takeTestInstanceName();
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
