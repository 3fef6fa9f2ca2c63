// Runs every entry point of the RAW plug-in on one file with the address space limited so that
// the file cannot be read whole into memory. Exit status: 0 when each entry point failed
// quietly, 1 when one claimed success, 2 when the limit could not be set up. An exception that
// escapes the plug-in aborts the process instead.

#include "qrawplugin.h"
#include "rawiohandler.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QVariant>

#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int FAILED_QUIETLY = 0;
constexpr int CLAIMED_SUCCESS = 1;
constexpr int NO_LIMIT = 2;

qint64 addressSpaceInUse()
{
    long pages = 0;
    FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return -1;
    const bool read = std::fscanf(statm, "%ld", &pages) == 1;
    std::fclose(statm);
    return read ? qint64(pages) * sysconf(_SC_PAGESIZE) : -1;
}

bool limitAddressSpace(qint64 bytes)
{
    const rlimit limit { rlim_t(bytes), rlim_t(bytes) };
    return setrlimit(RLIMIT_AS, &limit) == 0;
}

// The test means nothing unless a block of the file's size really cannot be had.
bool fileSizedBlockRefused(qint64 size)
{
    void *block = std::malloc(size_t(size));
    std::free(block);
    return block == nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return NO_LIMIT;
    QFile file(QString::fromLocal8Bit(argv[1]));
    const qint64 marginBytes = qint64(std::atoi(argv[2])) << 20;
    const qint64 inUse = addressSpaceInUse();
    if (!file.open(QIODevice::ReadOnly) || inUse < 0 || !limitAddressSpace(inUse + marginBytes)
        || !fileSizedBlockRefused(file.size()))
        return NO_LIMIT;

    QRawPlugin plugin;
    RawIOHandler handler;
    handler.setDevice(&file);
    QImage image;
    const bool claimed = RawIOHandler::canRead(&file) || handler.canRead()
        || handler.option(QImageIOHandler::Size).toSize().isValid() || handler.read(&image)
        || plugin.capabilities(&file, QByteArray()) != 0 || plugin.capabilities(&file, "tif") != 0;
    return claimed ? CLAIMED_SUCCESS : FAILED_QUIETLY;
}
