#ifndef IQICONREADTHREAD_H
#define IQICONREADTHREAD_H

#include <QImage>
#include <QRunnable>
#include <QThread>

// Reads one file at thumbnail size in a pool and delivers a 120 x 120 tile with the picture
// centred on transparency, with the row index it belongs to. The tile is composed as a QImage
// because pixmaps belong to the interface thread; the receiver makes the icon.
class IQIconReadThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    IQIconReadThread(const QString &path, int index);

    void run() override;

    static constexpr int TILE_SIDE = 120;

signals:
    void readFinished(QImage tile, int index);

private:
    QImage readSmall() const;
    static QImage composeTile(const QImage &picture);

    QString path;
    int index;
};

#endif // IQICONREADTHREAD_H
