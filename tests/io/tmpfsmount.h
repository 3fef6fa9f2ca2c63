#ifndef TMPFSMOUNT_H
#define TMPFSMOUNT_H

#include <QString>

// A small tmpfs mounted on a folder of the test, for disks that are full or read-only. Mounting
// needs root; tests skip when mount() fails. The destructor unmounts, so a failing check that
// returns early still leaves no mount behind.
class TmpfsMount
{
public:
    explicit TmpfsMount(const QString &mountPoint);
    ~TmpfsMount();

    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    // options as for mount -o, e.g. "size=256k" or "size=1m,ro".
    bool mount(const QString &options);
    bool remount(const QString &options);
    void unmount();

    // Fills the file system with a file of its own, then frees freePages pages of it.
    bool fillLeaving(int freePages);
    // Removes the filling file again.
    void makeRoom();

    QString path() const { return mountPoint; }
    QString error() const { return lastError; }

    static qint64 pageSize();
    // bytes as the file system counts them: whole pages.
    static qint64 roundedUpToPages(qint64 bytes);

private:
    bool run(const QStringList &arguments);

    QString mountPoint;
    QString lastError;
    bool mounted = false;
};

#endif // TMPFSMOUNT_H
