// tintreel-cli: applies a film look to photos from the command line.

#include "clibatch.h"
#include "clilisting.h"
#include "clioptionparser.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr int EXIT_USAGE = 2;

int usageError(const QString &message)
{
    fprintf(stderr, "tintreel-cli: %s\n", qUtf8Printable(message));
    return EXIT_USAGE;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tintreel-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TINTREEL_VERSION));

    CliOptionParser parser;
    switch (parser.parse(QCoreApplication::arguments())) {
    case CliOptionParser::ShowHelp:
        printf("%s", qUtf8Printable(parser.helpText()));
        return 0;
    case CliOptionParser::ShowVersion:
        printf("tintreel-cli %s\n", TINTREEL_VERSION);
        return 0;
    case CliOptionParser::UsageError:
        return usageError(parser.error());
    case CliOptionParser::Run:
        break;
    }

    if (parser.settings().list) {
        printf("%s", qUtf8Printable(filmListing()));
        return 0;
    }

    CliBatch batch(parser.settings());
    if (!batch.plan())
        return usageError(batch.usageError());
    return batch.run();
}
