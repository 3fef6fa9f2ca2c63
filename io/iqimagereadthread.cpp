#include "iqimagereadthread.h"

#include "picturereader.h"

IQImageReadThread::IQImageReadThread(const QString &path) : QThread(nullptr), path(path) { }

void IQImageReadThread::setCancellation(std::shared_ptr<ReadCancellation> cancellation)
{
    this->cancellation = std::move(cancellation);
}

void IQImageReadThread::run()
{
    const ReadCancellationScope scope(cancellation);
    emit readFinished(readPicture(path, PictureWidth::MultipleOfFour).image);
}
