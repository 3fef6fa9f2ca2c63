#ifndef IQICONREADTHREAD_H
#define IQICONREADTHREAD_H

#include "readcancellation.h"

#include <QImage>
#include <QRunnable>
#include <QThread>

#include <memory>

// Reads one file at thumbnail size in a pool and delivers a 120 x 120 tile with the picture
// centred on transparency, with the row index it belongs to. The tile is composed as a QImage
// because pixmaps belong to the interface thread; the receiver makes the icon. A reader
// cancelled before it starts or while it waits for a full decode reads nothing and delivers the
// empty tile at once; a RAW development cancelled while it runs stops, with the empty tile.
class IQIconReadThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    IQIconReadThread(const QString &path, int index);

    // Set before the reader is started.
    void setCancellation(std::shared_ptr<ReadCancellation> cancellation);

    void run() override;

    static constexpr int TILE_SIDE = 120;

signals:
    void readFinished(QImage tile, int index);
    // Emitted first, when the file could not be read (not when the read was cancelled): why, in
    // the picture reader's words.
    void readFailed(QString reason, int index);

private:
    QImage readSmall(QString *failure) const;
    bool cancelled() const;
    static QImage composeTile(const QImage &picture);

    QString path;
    int index;
    std::shared_ptr<ReadCancellation> cancellation;
};

#endif // IQICONREADTHREAD_H
