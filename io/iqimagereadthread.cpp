#include "iqimagereadthread.h"

#include "picturereader.h"

IQImageReadThread::IQImageReadThread(const QString &path) : QThread(nullptr), path(path)
{
    qRegisterMetaType<PictureReadResult>();
}

void IQImageReadThread::setCancellation(std::shared_ptr<ReadCancellation> cancellation)
{
    this->cancellation = std::move(cancellation);
}

void IQImageReadThread::run()
{
    const ReadCancellationScope scope(cancellation);
    const PictureReadResult result = readPicture(path);
    emit pictureRead(result);
    emit readFinished(result.image);
}
