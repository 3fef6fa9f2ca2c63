/*
 * Drives the mount and umount programs to put a tmpfs on a test folder, remount it with other
 * options, and fill it until only a chosen number of pages stay free. mount() records whether
 * mounting worked, and unmount(), which the destructor calls, acts only when it did. Failures of
 * the programs or of the filler file are kept as text for error(). fillLeaving and makeRoom share
 * one hidden filler file inside the mount. The page arithmetic uses the system page size.
 */
#include "tmpfsmount.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <unistd.h>

namespace {

QString fillerPath(const QString &mountPoint)
{
    return mountPoint + QStringLiteral("/.filler");
}

} // namespace

TmpfsMount::TmpfsMount(const QString &mountPoint) : mountPoint(mountPoint)
{
    QDir().mkpath(mountPoint);
}

TmpfsMount::~TmpfsMount()
{
    unmount();
}

bool TmpfsMount::mount(const QString &options)
{
    mounted = run({ QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), options,
                    QStringLiteral("tmpfs"), mountPoint });
    // The program's stderr from run() is kept behind this prefix, so a skipped test still shows
    // why mount refused.
    if (!mounted)
        lastError = QStringLiteral("cannot mount a tmpfs (needs root): ") + lastError;
    return mounted;
}

bool TmpfsMount::remount(const QString &options)
{
    // mounted is left as it was, so a failed remount still unmounts at destruction.
    return run({ QStringLiteral("-o"), QStringLiteral("remount,") + options, mountPoint });
}

void TmpfsMount::unmount()
{
    // A failed or never-tried mount must not run umount on the plain folder underneath.
    if (!mounted)
        return;
    QProcess umount;
    umount.start(QStringLiteral("umount"), { mountPoint });
    // A file still open in the mount keeps it busy; detaching lazily still removes it.
    if (!umount.waitForFinished(10000) || umount.exitCode() != 0)
        QProcess::execute(QStringLiteral("umount"), { QStringLiteral("-l"), mountPoint });
    // Cleared whatever the lazy detach returned, so a second call, such as the destructor's after
    // an explicit unmount, does nothing.
    mounted = false;
}

bool TmpfsMount::fillLeaving(int freePages)
{
    QFile filler(fillerPath(mountPoint));
    // Unbuffered makes each write reach the file system at once, so the loop below stops at the
    // first page the disk refuses.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        lastError = filler.errorString();
        return false;
    }
    const QByteArray page(int(pageSize()), 'x');
    while (filler.write(page) == page.size()) { }
    // Floors the filler to whole pages, then gives back freePages of them: with 4096-byte pages, a
    // filler of 10000 bytes and freePages 1, kept is 8192 - 4096 = 4096.
    const qint64 kept = filler.size() / pageSize() * pageSize() - freePages * pageSize();
    if (kept < 0 || !filler.resize(kept)) {
        lastError = QStringLiteral("the disk is too small to leave %1 pages").arg(freePages);
        return false;
    }
    return true;
}

void TmpfsMount::makeRoom()
{
    QFile::remove(fillerPath(mountPoint));
}

qint64 TmpfsMount::pageSize()
{
    return sysconf(_SC_PAGESIZE);
}

qint64 TmpfsMount::roundedUpToPages(qint64 bytes)
{
    const qint64 page = pageSize();
    // Rounds up to whole pages: with 4096-byte pages, 4097 bytes give 8192 and 0 bytes give 0.
    return (bytes + page - 1) / page * page;
}

bool TmpfsMount::run(const QStringList &arguments)
{
    QProcess mountProcess;
    mountProcess.start(QStringLiteral("mount"), arguments);
    if (!mountProcess.waitForFinished(10000)) {
        lastError = mountProcess.errorString();
        return false;
    }
    // A crash or a non-zero exit both count as failure; the reason is then the program's own
    // message.
    if (mountProcess.exitStatus() != QProcess::NormalExit || mountProcess.exitCode() != 0) {
        lastError = QString::fromLocal8Bit(mountProcess.readAllStandardError()).trimmed();
        return false;
    }
    return true;
}
