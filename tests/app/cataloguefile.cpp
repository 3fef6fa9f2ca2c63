/*
 * Reads a translation catalogue's XML in document order. A name element sets the current context,
 * a message element starts a fresh record under it, source fills in its text, and translation
 * completes it with the translation's type attribute and appends it. If the file cannot be opened,
 * or the XML has an error, the message goes to *error, and any messages read before the error are
 * still returned.
 */
#include "cataloguefile.h"

#include <QFile>
#include <QXmlStreamReader>

QVector<CatalogueMessage> readCatalogue(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QVector<CatalogueMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = CatalogueMessage { context, QString(), QString(), QString() };
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            messages.append(message);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}
