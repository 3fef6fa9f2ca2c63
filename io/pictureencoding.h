#ifndef PICTUREENCODING_H
#define PICTUREENCODING_H

#include <QByteArray>
#include <QString>

#include <memory>

class JpegRowEncoder;
class QImage;

// Encodes picture, whose pixels are sRGB, into the complete bytes of a file of format (a suffix
// Qt writes: png, jpg, jpeg, bmp, ...). PNG and JPEG carry an sRGB colour profile, so that
// viewers that manage colour show the pixels as they are. A quality of 0..100 goes to the
// JPEG encoder; -1 keeps its default. Returns an empty string on success, else the reason.
QString encodePicture(const QImage &picture, const QByteArray &format, int quality,
                      QByteArray *bytes);

// The JPEG encoder that encodePicture uses for a picture of `height` rows like `like` (its
// width, format, resolution, colour space and texts), for a caller that hands the rows over in
// bands: handed over whole, its bytes are encodePicture's. Null for a picture that encodePicture
// gives to Qt's writer instead.
std::unique_ptr<JpegRowEncoder> jpegRowEncoderFor(const QImage &like, int height, int quality,
                                                  QByteArray *bytes);

// The ICC profile of sRGB that exports embed.
QByteArray srgbProfile();

#endif // PICTUREENCODING_H
