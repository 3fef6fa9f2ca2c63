// The floor of a batch: each file decoded with QImageReader and encoded with QImageWriter in
// the format its output names, as many files at once as there are cores, nothing else. The
// whole program is timed from outside (hyperfine) beside the same batch through tintreel-cli.
//
//   codecfloor [--quality Q] -o FOLDER|FILE INPUT...
//   (outputs keep their input's base name, with the suffix of --format, default jpg)

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int quality = -1;
    QString output;
    QString format = QStringLiteral("jpg");
    QStringList inputs;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--quality" && i + 1 < arguments.size())
            quality = arguments[++i].toInt();
        else if (arguments[i] == "--format" && i + 1 < arguments.size())
            format = arguments[++i];
        else if (arguments[i] == "-o" && i + 1 < arguments.size())
            output = arguments[++i];
        else
            inputs.append(arguments[i]);
    }
    if (output.isEmpty() || inputs.isEmpty()) {
        std::fprintf(stderr,
                     "usage: codecfloor [--quality Q] [--format F] -o FOLDER|FILE INPUT...\n");
        return 2;
    }
    const bool folder = QFileInfo(output).isDir();
    std::atomic<int> next { 0 };
    std::atomic<int> failures { 0 };
    auto work = [&] {
        for (int i = next++; i < inputs.size(); i = next++) {
            const QString target = folder
                ? QDir(output).filePath(QFileInfo(inputs[i]).completeBaseName() + '.' + format)
                : output;
            QImageReader reader(inputs[i]);
            reader.setAutoTransform(true);
            const QImage picture = reader.read();
            QImageWriter writer(target);
            writer.setQuality(quality);
            if (picture.isNull() || !writer.write(picture))
                ++failures;
        }
    };
    std::vector<std::thread> threads;
    const int cores = qMax(1, QThread::idealThreadCount());
    for (int t = 1; t < qMin(cores, int(inputs.size())); ++t)
        threads.emplace_back(work);
    work();
    for (std::thread &thread : threads)
        thread.join();
    return failures == 0 ? 0 : 1;
}
