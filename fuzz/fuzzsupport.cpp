#include "fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

void ensureGuiApplication()
{
    // Never destroyed: the fuzzer leaves through exit(), when Qt's own statics are already
    // going, and the application object would be destroyed after them.
    static QGuiApplication *application = nullptr;
    if (application)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = { name, nullptr };
    application = new QGuiApplication(argc, argv);
}

QString writeInputFile(const QByteArray &bytes, const char *suffix)
{
    const QString path = QDir::temp().filePath(QStringLiteral("tintreel-fuzz-%1.%2")
                                                   .arg(QCoreApplication::applicationPid())
                                                   .arg(QString::fromLatin1(suffix)));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}
