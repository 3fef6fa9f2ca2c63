#ifndef QRAWPLUGIN_H
#define QRAWPLUGIN_H

#include <QImageIOPlugin>

// Registers RawIOHandler for the camera RAW suffixes and MIME types of rawplugin.json. Stateless:
// picture and thumbnail readers on several threads share the one instance.
class QRawPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QImageIOHandlerFactoryInterface" FILE "rawplugin.json")

public:
    Capabilities capabilities(QIODevice *device, const QByteArray &format) const override;
    QImageIOHandler *create(QIODevice *device,
                            const QByteArray &format = QByteArray()) const override;
};

#endif // QRAWPLUGIN_H
