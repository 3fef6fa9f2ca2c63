// tintreel-cli: applies a film look to photos from the command line.

#include "clibatch.h"
#include "clilisting.h"
#include "clioptionparser.h"
#include "imageexport.h"
#include "lookpresetstore.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QtPlugin>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>

Q_IMPORT_PLUGIN(QRawPlugin)

namespace {

constexpr int EXIT_USAGE = 2;

std::atomic<bool> verbose { false };

// The tool reports its own failures, one line each. What the libraries say on the way (libpng
// and libtiff about odd chunks and tags, LibRaw about damaged data, Qt about the offscreen
// platform's runtime folder) is shown only with --verbose or TINTREEL_CLI_DEBUG.
void toolMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg || verbose)
        fprintf(stderr, "tintreel-cli: %s\n", qUtf8Printable(message));
}

void showLibraryMessages()
{
    verbose = true;
    QLoggingCategory::setFilterRules(QStringLiteral("tintreel.libraries.debug=true"));
}

bool argumentsAsk(int argc, char **argv, const char *option)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return true;
    return false;
}

int usageError(const QString &message)
{
    fprintf(stderr, "tintreel-cli: %s\n", qUtf8Printable(message));
    return EXIT_USAGE;
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(toolMessages);
    reportFileSizeLimitAsWriteError();
    if (qEnvironmentVariableIsSet("TINTREEL_CLI_DEBUG"))
        showLibraryMessages();
    // Only the contact sheet draws text, which needs the GUI application; it never shows a
    // window.
    std::unique_ptr<QCoreApplication> app;
    if (argumentsAsk(argc, argv, "--contact-sheet")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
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

    if (parser.settings().verbose)
        showLibraryMessages();
    if (parser.settings().list) {
        const LookPresetStore presets;
        printf("%s%s", qUtf8Printable(filmListing()), qUtf8Printable(presetListing(presets)));
        for (const QString &problem : presets.problems())
            fprintf(stderr, "tintreel-cli: preset file skipped: %s\n", qUtf8Printable(problem));
        return 0;
    }

    CliBatch batch(parser.settings());
    if (!batch.plan())
        return usageError(batch.usageError());
    return batch.run();
}
