#pragma once

// A translation catalogue's source file as it stands, for tests that hold texts to it without
// waiting for the catalogues to be compiled and embedded.

#include <QString>
#include <QVector>

struct CatalogueMessage
{
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished" and the like when the translation is not done
};

QVector<CatalogueMessage> readCatalogue(const QString &path, QString *error);
