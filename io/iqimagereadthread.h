#ifndef IQIMAGEREADTHREAD_H
#define IQIMAGEREADTHREAD_H

#include <QImage>
#include <QRunnable>
#include <QThread>

// Reads one picture on a thread of its own and delivers it once through readFinished:
// full resolution, oriented, sRGB, QImage::Format_ARGB32, width a multiple of 4; or a null
// picture when the file cannot be read or is larger than the pixel budget.
class IQImageReadThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    explicit IQImageReadThread(const QString &path);

    void run() override;

signals:
    void readFinished(QImage image);

private:
    QString path;
};

#endif // IQIMAGEREADTHREAD_H
