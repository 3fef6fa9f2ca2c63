#include "rawhelperprocess.h"

#include "rawhelperchannel.h"
#include "rawhelperlimits.h"
#include "rawhelperreply.h"
#include "rawhelperrequest.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// The helper finds its socket here.
constexpr int HELPER_SOCKET = 3;
// What is kept of the helper's standard error: its last lines are the reason of a death.
constexpr int KEPT_MESSAGE_BYTES = 4096;

QString runningProgramFolder()
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

// The last line the helper wrote, without glibc's "*** ... ***" frame.
QString lastLine(const QByteArray &messages)
{
    const QList<QByteArray> lines = messages.trimmed().split('\n');
    QString line = QString::fromLocal8Bit(lines.isEmpty() ? QByteArray() : lines.last()).trimmed();
    line.remove(QStringLiteral("*** ")).remove(QStringLiteral(" ***"));
    if (line.endsWith(QStringLiteral(": terminated")))
        line.chop(int(std::strlen(": terminated")));
    return line;
}

QString signalReason(int signal, const QString &said)
{
    switch (signal) {
    case SIGXCPU:
        return QStringLiteral("it took more than %1 s of processor time")
            .arg(RAW_HELPER_CPU_SECONDS_PER_FILE);
    case SIGSYS:
        return QStringLiteral("it made a system call its sandbox forbids");
    default:
        break;
    }
    const QString name = QString::fromLocal8Bit(strsignal(signal));
    return said.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(said, name);
}

} // namespace

QString RawHelperProcess::helperPath()
{
    const QString installed
        = QDir(runningProgramFolder()).filePath(QStringLiteral(TINTREEL_RAW_HELPER_INSTALLED));
    if (QFileInfo(installed).isExecutable())
        return QFileInfo(installed).canonicalFilePath();
    return QStringLiteral(TINTREEL_RAW_HELPER_BUILT);
}

std::unique_ptr<RawHelperProcess> RawHelperProcess::start(QString *failure)
{
    const QByteArray program = QFile::encodeName(helperPath());
    int sockets[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sockets) != 0) {
        *failure = QString::fromLocal8Bit(std::strerror(errno));
        return nullptr;
    }
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        *failure = QString::fromLocal8Bit(std::strerror(errno));
        ::close(sockets[0]);
        ::close(sockets[1]);
        return nullptr;
    }
    // A helper that writes more than the pipe holds loses the rest instead of waiting for a
    // reader that only looks after a death.
    ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    ::fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_adddup2(&actions, sockets[1], HELPER_SOCKET);
    // Signals the program ignores (SIGPIPE, say) stay ignored across exec otherwise.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    char *arguments[] = { const_cast<char *>(program.constData()), nullptr };
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, program.constData(), &actions, &attributes, arguments,
                                      environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(sockets[1]);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        *failure = QStringLiteral("%1: %2").arg(QString::fromLocal8Bit(program),
                                                QString::fromLocal8Bit(std::strerror(spawned)));
        ::close(sockets[0]);
        ::close(pipeEnds[0]);
        return nullptr;
    }
    return std::unique_ptr<RawHelperProcess>(new RawHelperProcess(pid, sockets[0], pipeEnds[0]));
}

RawHelperProcess::RawHelperProcess(pid_t pid, int socket, int messages)
    : pid(pid), socket(socket), messages(messages)
{
}

RawHelperProcess::~RawHelperProcess()
{
    ::close(socket);
    // An idle helper ends at the closed socket; one that still works is not waited for.
    if (!usable && !reaped)
        ::kill(pid, SIGKILL);
    reap();
    ::close(messages);
}

bool RawHelperProcess::exchange(const RawHelperRequest &request, int fileDescriptor,
                                RawHelperReply *reply, int *pictureDescriptor)
{
    *pictureDescriptor = -1;
    if (!usable)
        return false;
    QByteArray answer;
    int descriptor = -1;
    if (!sendHelperMessage(socket, request.encoded(), fileDescriptor)
        || !receiveHelperMessage(socket, RawHelperReply::MOST_BYTES, &answer, &descriptor)
        || !RawHelperReply::decode(answer, reply)) {
        if (descriptor >= 0)
            ::close(descriptor);
        usable = false;
        return false;
    }
    collectMessages();
    *pictureDescriptor = descriptor;
    return true;
}

void RawHelperProcess::kill()
{
    // The process is not reaped before the handler that may call this is gone, so the pid
    // still names it.
    ::kill(pid, SIGKILL);
}

void RawHelperProcess::collectMessages()
{
    char buffer[KEPT_MESSAGE_BYTES];
    ssize_t read;
    while ((read = ::read(messages, buffer, sizeof buffer)) > 0)
        lastMessages = (lastMessages + QByteArray(buffer, int(read))).right(KEPT_MESSAGE_BYTES);
}

void RawHelperProcess::reap()
{
    if (reaped)
        return;
    while (::waitpid(pid, &waitStatus, 0) < 0 && errno == EINTR) { }
    reaped = true;
}

QString RawHelperProcess::deathReason()
{
    usable = false;
    // A helper that said something unreadable is still running: it is ended first.
    ::kill(pid, SIGKILL);
    reap();
    collectMessages();
    const QString said = lastLine(lastMessages);
    if (WIFSIGNALED(waitStatus)) {
        // Ended by kill() above, after a reply that was not one.
        if (WTERMSIG(waitStatus) == SIGKILL && said.isEmpty())
            return QStringLiteral("its helper process gave an unreadable answer or was killed");
        return signalReason(WTERMSIG(waitStatus), said);
    }
    const int status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    return said.isEmpty() ? QStringLiteral("its helper process ended with status %1").arg(status)
                          : said;
}
