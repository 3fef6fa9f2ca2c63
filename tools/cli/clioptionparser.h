#ifndef CLIOPTIONPARSER_H
#define CLIOPTIONPARSER_H

#include "clisettings.h"

#include <QCommandLineParser>

// Reads and checks the command line of tintreel-cli. Every refusal names the option or value
// and the reason, in one line.
class CliOptionParser
{
public:
    enum Outcome { Run, ShowHelp, ShowVersion, UsageError };

    CliOptionParser();

    Outcome parse(const QStringList &arguments);
    const CliSettings &settings() const { return parsed; }
    QString error() const { return errorText; }
    QString helpText() const;

private:
    bool readFilm(const QString &value);
    bool readLevel(const QString &option, const QString &value, int maximum, int *level);
    bool readGrain(const QString &value);
    bool readFilmFormat(const QString &value);
    bool readPreset(const QString &value);
    bool readOptionValues();
    bool fail(const QString &message);

    QCommandLineParser parser;
    CliSettings parsed;
    QString errorText;
};

#endif // CLIOPTIONPARSER_H
