#ifndef IQIMAGEREADTHREAD_H
#define IQIMAGEREADTHREAD_H

#include "firstpicture.h"
#include "picturereader.h"
#include "readcancellation.h"

#include <QImage>
#include <QRunnable>
#include <QThread>

#include <memory>

// Reads one picture on a thread of its own and delivers it once through readFinished:
// full resolution at its own width, oriented, sRGB, QImage::Format_ARGB32; or a null picture
// when the file cannot be read or is larger than the pixel budget. pictureRead delivers the same
// read whole, with the reason of a failure and the photo's metadata.
//
// Given a box, it also reads a first picture of the photo fitted into it (see firstpicture.h),
// beside the full read on a second thread, and delivers it through firstPictureRead when it is
// ready before the full read: never after pictureRead.
class IQImageReadThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    explicit IQImageReadThread(const QString &path);

    // Set before the thread starts. A RAW file's development stops when it is cancelled, before
    // or while it runs, and the null picture is delivered.
    void setCancellation(std::shared_ptr<ReadCancellation> cancellation);
    // Set before the thread starts; an empty box (as by default) reads no first picture.
    void setFirstPictureBox(const QSize &box) { firstPictureBox = box; }

    void run() override;

signals:
    void firstPictureRead(FirstPicture first);
    void readFinished(QImage image);
    // Emitted first.
    void pictureRead(PictureReadResult result);

private:
    QString path;
    std::shared_ptr<ReadCancellation> cancellation;
    QSize firstPictureBox;
};

Q_DECLARE_METATYPE(FirstPicture)

#endif // IQIMAGEREADTHREAD_H
