/*
 * Builds a test picture whose orientation can be checked, and encodes pictures as JPEG in memory.
 */
#include "rawtestfiles.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

QImage quarteredPicture(const QSize &size)
{
    QImage picture(size, QImage::Format_RGB32);
    // Odd sizes give the extra column or row to the right and bottom quarters: width 15 gives 7
    // and 8.
    const int w = size.width() / 2, h = size.height() / 2;
    QPainter painter(&picture);
    painter.fillRect(0, 0, w, h, Qt::red);
    painter.fillRect(w, 0, size.width() - w, h, Qt::green);
    painter.fillRect(0, h, w, size.height() - h, Qt::blue);
    painter.fillRect(w, h, size.width() - w, size.height() - h, Qt::white);
    return picture;
}

QByteArray jpegBytes(const QImage &image)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(95);
    // An empty array means the write failed.
    return writer.write(image) ? jpeg : QByteArray();
}
