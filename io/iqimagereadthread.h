#ifndef IQIMAGEREADTHREAD_H
#define IQIMAGEREADTHREAD_H

#include "readcancellation.h"

#include <QImage>
#include <QRunnable>
#include <QThread>

#include <memory>

// Reads one picture on a thread of its own and delivers it once through readFinished:
// full resolution, oriented, sRGB, QImage::Format_ARGB32, width a multiple of 4; or a null
// picture when the file cannot be read or is larger than the pixel budget.
class IQImageReadThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    explicit IQImageReadThread(const QString &path);

    // Set before the thread starts. A RAW file's development stops when it is cancelled, before
    // or while it runs, and the null picture is delivered.
    void setCancellation(std::shared_ptr<ReadCancellation> cancellation);

    void run() override;

signals:
    void readFinished(QImage image);

private:
    QString path;
    std::shared_ptr<ReadCancellation> cancellation;
};

#endif // IQIMAGEREADTHREAD_H
