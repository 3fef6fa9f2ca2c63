#ifndef RAWHELPERSERVER_H
#define RAWHELPERSERVER_H

#include <QByteArray>

#include <memory>

#include <sys/types.h>

class RawDecodeState;
struct RawHelperReply;
struct RawHelperRequest;

// The helper's side of the socket: takes the RAW plug-in's requests one after another and
// answers each, until the plug-in closes the socket. The file a request opens stays opened for
// the read that usually follows it on the same file.
class RawHelperServer
{
public:
    explicit RawHelperServer(int socket);
    ~RawHelperServer();
    RawHelperServer(const RawHelperServer &) = delete;
    RawHelperServer &operator=(const RawHelperServer &) = delete;

    // Serves until the socket closes; the process's exit status.
    int run();

    // One request on the file's descriptor: the reply, and the picture's descriptor for a
    // successful read (owned by the caller, else -1).
    RawHelperReply serve(const RawHelperRequest &request, int file, int *pictureDescriptor);

private:
    struct FileIdentity
    {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = -1;
        qint64 modified = 0;
        bool operator==(const FileIdentity &other) const;
    };

    bool open(int file, RawHelperReply *reply);
    bool readFile(int file, off_t size, QByteArray *bytes, RawHelperReply *reply);

    int socket;
    std::unique_ptr<RawDecodeState> opened;
    FileIdentity openedIdentity;
};

#endif // RAWHELPERSERVER_H
