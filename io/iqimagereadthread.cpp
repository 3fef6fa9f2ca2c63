/*
 * Runs the full picture read on the pool thread and, when a first-picture box is set, a quick
 * fitted read on a second std::thread. Both share a mutex and the fullPictureRead flag: the first
 * picture is emitted only while the flag is still false, and the flag is set under that lock
 * before pictureRead, so a first picture that arrives late is dropped.
 */
#include "iqimagereadthread.h"

#include "picturereader.h"
#include "readcancellationscope.h"

#include <mutex>
#include <thread>

IQImageReadThread::IQImageReadThread(const QString &path) : QThread(nullptr), path(path)
{
    qRegisterMetaType<PictureReadResult>();
    qRegisterMetaType<FirstPicture>();
}

void IQImageReadThread::setCancellation(std::shared_ptr<ReadCancellation> cancellation)
{
    this->cancellation = std::move(cancellation);
}

void IQImageReadThread::run()
{
    const ReadCancellationScope scope(cancellation);
    std::mutex delivery;
    bool fullPictureRead = false;
    std::thread firstReader;
    if (!firstPictureBox.isEmpty()) {
        try {
            firstReader = std::thread([&] {
                const ReadCancellationScope firstScope(cancellation);
                const FirstPicture first = readFirstPicture(path, firstPictureBox);
                const std::lock_guard<std::mutex> lock(delivery);
                if (!first.picture.isNull() && !fullPictureRead)
                    emit firstPictureRead(first);
            });
        } catch (...) {
            // No second thread: the full picture comes alone.
        }
    }
    const PictureReadResult result = readPicture(path);
    {
        const std::lock_guard<std::mutex> lock(delivery);
        fullPictureRead = true;
    }
    // Joined before the locals that the lambda captures by reference go out of scope.
    if (firstReader.joinable())
        firstReader.join();
    emit pictureRead(result);
    emit readFinished(result.image);
}
