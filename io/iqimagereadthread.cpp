#include "iqimagereadthread.h"

#include "picturereader.h"

IQImageReadThread::IQImageReadThread(const QString &path) : QThread(nullptr), path(path) { }

void IQImageReadThread::run()
{
    emit readFinished(readPicture(path, PictureWidth::MultipleOfFour).image);
}
