// Writes a picture to the path it is given, as the export does, for tests that run it under an
// injected fault (every write of the process failing). Such a process cannot print, so the
// outcome is its exit status: 0 written, 3 refused with a reason, 2 for a wrong call.

#include "imageexport.h"

#include <QCoreApplication>
#include <QImage>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    QImage picture(200, 150, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x, y, x ^ y));
    return writePictureFile(picture, QString::fromLocal8Bit(argv[1])).isEmpty() ? 0 : 3;
}
