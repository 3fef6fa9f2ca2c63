#ifndef RAWHELPERPROCESS_H
#define RAWHELPERPROCESS_H

#include <QString>

#include <memory>

#include <sys/types.h>

struct RawHelperReply;
struct RawHelperRequest;

// One running helper process, which opens and develops RAW files with LibRaw for this one. It
// talks over a socket of its own, writes what it has to say before it dies to a pipe of its
// own, and ends when its socket closes. Used by one thread at a time, except kill().
class RawHelperProcess
{
public:
    // Starts the helper installed beside the program; null, with the reason, when it cannot.
    static std::unique_ptr<RawHelperProcess> start(QString *failure);
    // Closes the socket, which ends an idle helper, and waits for it.
    ~RawHelperProcess();
    RawHelperProcess(const RawHelperProcess &) = delete;
    RawHelperProcess &operator=(const RawHelperProcess &) = delete;

    // Sends the request with the file's descriptor and waits for the reply, with the picture's
    // descriptor when one came (owned by the caller, else -1). False when the helper died or
    // said something that is not a reply: it is then of no further use, and deathReason()
    // tells what became of it.
    bool exchange(const RawHelperRequest &request, int fileDescriptor, RawHelperReply *reply,
                  int *pictureDescriptor);

    // Ends the helper at once, from any thread: a cancelled read does not wait for LibRaw.
    void kill();
    bool isUsable() const { return usable; }
    // How the helper ended, with the last line it wrote, after exchange() failed.
    QString deathReason();

    // The program that is started: beside the installed programs, else the one this build made.
    static QString helperPath();

private:
    RawHelperProcess(pid_t pid, int socket, int messages);
    void collectMessages();
    void reap();

    pid_t pid;
    int socket;
    // The reading end of the helper's standard error, never blocking.
    int messages;
    QByteArray lastMessages;
    bool usable = true;
    bool reaped = false;
    int waitStatus = 0;
};

#endif // RAWHELPERPROCESS_H
