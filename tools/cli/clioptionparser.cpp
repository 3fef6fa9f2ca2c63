/*
 * Turns tintreel-cli's arguments into CliSettings. parse() lets QCommandLineParser split the
 * arguments and answers help and version before any value is checked; readOptionValues() then
 * validates the options in a fixed order, storing into parsed and stopping at the first error,
 * whose text fail() leaves in errorText. A preset is read before the film and level options, so
 * those given beside it override its look. The help text takes its grain limits from the film
 * constants.
 */
#include "clioptionparser.h"

#include "exportformats.h"
#include "filmcatalog.h"
#include "filmconstants.h"
#include "lookpresetstore.h"

#include <QFileInfo>

namespace {

// helpText fills %1 to %4 with the grain intensity's maximum and default and the grain-size range.
const char helpBody[] = R"(Usage: tintreel-cli [options] INPUT...
Applies a film look to photos.

  -o, --output PATH      output file for one input, or an existing folder for several
                         (each output keeps its input's base name)
  --format png|jpg|bmp   output format when --output is a folder (default png)
  --quality 0..100       JPEG quality (default: the encoder's)
  --film N|NAME          film profile 1..28, or its display name (case-insensitive)
  --contrast 0..4  --saturation 0..4  --special 0..7   (0 = none, as the panel's lists)
  --grain film|none|1..23   default film: the chosen film's own grain, as the panel's
                         "Current Color Profile"; with no film, none
  --intensity 0..%1     grain intensity (default %2)
  --grain-size %3..%4  default: the engine's picture-size factor, as in the application
                         until its size slider is moved
  --strength 0..100      how much of the look lies over the photo, in percent (default 100)
  --film-format 35mm|6x6|4x5   sizes the grain for that film format from the photo's long
                         edge, so that it keeps its size on the film at any resolution
                         (instead of --grain-size)
  --preset NAME|FILE     start from a preset's look (a name from --list, or a preset
                         file); the look's options given beside it override its values
  --list                 the films (number, family, name, own grain), levels, grains and
                         presets
  --contact-sheet        write one input through every film as a labelled grid to --output
                         (grain only with an explicit --grain)
  --sheet-levels         the contact sheet also shows every contrast, saturation and
                         toning level
  --strip-metadata       write the pixels and the sRGB colour profile only; by default a
                         JPEG or PNG keeps the photo's Exif, IPTC and XMP (camera, lens,
                         exposure, date, GPS, keywords), made true for the new file
  --verbose              also show what the picture libraries report about each file
  -h, --help, --version

Exit status: 0 when every input was written, 1 when any input failed, 2 for a usage error.
)";

// toInt rejects text that is not a whole number, so "7.5" or an empty value fail like one out of
// range; result is written only on success, leaving the caller's value untouched otherwise.
bool readInteger(const QString &value, int minimum, int maximum, int *result)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok || number < minimum || number > maximum)
        return false;
    *result = number;
    return true;
}

} // namespace

CliOptionParser::CliOptionParser()
{
    // Single-dash words are read as long options, so -film 3 works like --film 3.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({
        { { "o", "output" }, "", "PATH" }, { "format", "", "FORMAT" },
        { "quality", "", "QUALITY" },      { "film", "", "FILM" },
        { "contrast", "", "LEVEL" },       { "saturation", "", "LEVEL" },
        { "special", "", "LEVEL" },        { "grain", "", "GRAIN" },
        { "intensity", "", "VALUE" },      { "grain-size", "", "SIZE" },
        { "strength", "", "PERCENT" },     { "film-format", "", "FORMAT" },
        { "preset", "", "PRESET" },        { "list", "" },
        { "contact-sheet", "" },           { "sheet-levels", "" },
        { "strip-metadata", "" },          { "verbose", "" },
        { { "h", "help" }, "" },           { "version", "" },
    });
}

QString CliOptionParser::helpText() const
{
    // The values fill %1 to %4 in order; grain sizes are printed with one decimal.
    return QString::fromUtf8(helpBody)
        .arg(FILM_MAX_GRAIN_INTENSITY)
        .arg(FILM_DEFAULT_GRAIN_INTENSITY)
        .arg(FILM_MIN_GRAIN_SIZE, 0, 'f', 1)
        .arg(FILM_MAX_GRAIN_SIZE, 0, 'f', 1);
}

// Returns false so that a check can record its message and return in one statement.
bool CliOptionParser::fail(const QString &message)
{
    errorText = message;
    return false;
}

CliOptionParser::Outcome CliOptionParser::parse(const QStringList &arguments)
{
    if (!parser.parse(arguments)) {
        errorText = parser.errorText();
        return UsageError;
    }
    // Help and version are answered before readOptionValues, so they work even when other options
    // are missing or wrong.
    if (parser.isSet("help"))
        return ShowHelp;
    if (parser.isSet("version"))
        return ShowVersion;
    if (!readOptionValues())
        return UsageError;
    return Run;
}

bool CliOptionParser::readOptionValues()
{
    // Each option may appear once: --film 3 --film 5 is refused rather than letting one value win.
    for (const QString &option : parser.optionNames()) {
        if (parser.values(option).size() > 1)
            return fail(QStringLiteral("--%1: given more than once").arg(option));
    }
    parsed.list = parser.isSet("list");
    parsed.verbose = parser.isSet("verbose");
    parsed.stripMetadata = parser.isSet("strip-metadata");
    parsed.inputs = parser.positionalArguments();
    // --list needs no input or output, so nothing after this point is checked.
    if (parsed.list)
        return true;
    parsed.contactSheet = parser.isSet("contact-sheet");
    parsed.sheetLevels = parser.isSet("sheet-levels");
    if (parsed.sheetLevels && !parsed.contactSheet)
        return fail(QStringLiteral("--sheet-levels: only with --contact-sheet"));
    if (parsed.contactSheet && parser.positionalArguments().size() != 1)
        return fail(QStringLiteral("--contact-sheet: takes exactly one input"));
    if (parsed.inputs.isEmpty())
        return fail(QStringLiteral("no input file given (see --help)"));
    if (!parser.isSet("output"))
        return fail(QStringLiteral("--output: required (an output file, or a folder for several "
                                   "inputs)"));
    parsed.output = parser.value("output");
    if (parsed.output.isEmpty())
        return fail(QStringLiteral("--output: empty path"));

    if (parser.isSet("format")) {
        const ExportFormat *format = exportFormatNamed(parser.value("format"));
        if (!format)
            return fail(QStringLiteral("--format: '%1' is not %2")
                            .arg(parser.value("format"), exportFormatNames()));
        // The format table's own suffix is stored, which planSingleFile compares with the output's
        // suffix.
        parsed.folderFormat = QLatin1String(format->suffix);
        parsed.formatGiven = true;
    }
    if (parser.isSet("quality") && !readInteger(parser.value("quality"), 0, 100, &parsed.quality))
        return fail(QStringLiteral("--quality: '%1' is not a whole number from 0 to 100")
                        .arg(parser.value("quality")));
    // The preset replaces the whole look, so it is read first and the film, levels, grain,
    // intensity, strength, film format and size that follow overwrite its values.
    if (parser.isSet("preset") && !readPreset(parser.value("preset")))
        return false;
    if (parser.isSet("film") && !readFilm(parser.value("film")))
        return false;
    IQFilmEngineParam &look = parsed.look;
    // readLevel passes an option that was not given, keeping the preset's or default value;
    // evaluation stops at the first bad level.
    if (!readLevel("contrast", parser.value("contrast"), FILM_CONTRAST_COUNT, &look.contrast)
        || !readLevel("saturation", parser.value("saturation"), FILM_SATURATION_COUNT,
                      &look.saturation)
        || !readLevel("special", parser.value("special"), FILM_SPECIAL_COUNT, &look.special))
        return false;
    // Stays true when the preset has already set it.
    parsed.grainGiven = parsed.grainGiven || parser.isSet("grain");
    if (parser.isSet("grain") && !readGrain(parser.value("grain")))
        return false;
    if (parser.isSet("intensity")
        && !readInteger(parser.value("intensity"), 0, FILM_MAX_GRAIN_INTENSITY, &look.intensity))
        return fail(QStringLiteral("--intensity: '%1' is not a whole number from 0 to %2")
                        .arg(parser.value("intensity"))
                        .arg(FILM_MAX_GRAIN_INTENSITY));
    if (parser.isSet("strength") && !readInteger(parser.value("strength"), 0, 100, &look.strength))
        return fail(QStringLiteral("--strength: '%1' is not a whole number from 0 to 100")
                        .arg(parser.value("strength")));
    if (parser.isSet("film-format") && !readFilmFormat(parser.value("film-format")))
        return false;
    if (parser.isSet("grain-size")) {
        bool ok = false;
        const double size = parser.value("grain-size").toDouble(&ok);
        // The negated range test also rejects NaN, since every comparison with NaN is false.
        if (!ok || !(size >= FILM_MIN_GRAIN_SIZE && size <= FILM_MAX_GRAIN_SIZE))
            return fail(QStringLiteral("--grain-size: '%1' is not a number from %2 to %3")
                            .arg(parser.value("grain-size"))
                            .arg(FILM_MIN_GRAIN_SIZE, 0, 'f', 1)
                            .arg(FILM_MAX_GRAIN_SIZE, 0, 'f', 1));
        look.size = size;
        // A size given here overrides a preset's film format, which would otherwise size the
        // grain.
        if (!parser.isSet("film-format"))
            look.filmFormat = FILM_FORMAT_NONE;
    }
    return true;
}

bool CliOptionParser::readPreset(const QString &value)
{
    LookPreset preset;
    QString reason;
    // An existing file wins over a preset name, so a file named like a preset is read as a file.
    if (QFileInfo(value).isFile()) {
        if (!LookPresetStore::readFile(value, &preset, &reason))
            return fail(QStringLiteral("--preset: %1: %2").arg(value, reason));
    } else {
        const LookPresetStore store;
        const LookPreset *named = store.find(value);
        if (!named)
            return fail(QStringLiteral("--preset: '%1' is neither a preset's name (see --list) "
                                       "nor a preset file")
                            .arg(value));
        preset = *named;
    }
    parsed.look = preset.look;
    // The preset says which grain: the contact sheet shows it as if --grain had.
    parsed.grainGiven = true;
    return true;
}

bool CliOptionParser::readFilm(const QString &value)
{
    int profile = 0;
    // A number is tried first, then the display names: "3" picks profile 3, and any other text is
    // compared case-insensitively with each profile's name.
    if (readInteger(value, 1, FILM_PROFILE_COUNT, &profile)) {
        parsed.look.profile = profile;
        return true;
    }
    for (profile = 1; profile <= FILM_PROFILE_COUNT; ++profile) {
        if (value.compare(QString::fromUtf8(filmProfileName(profile)), Qt::CaseInsensitive) == 0) {
            parsed.look.profile = profile;
            return true;
        }
    }
    return fail(QStringLiteral("--film: '%1' is neither a film number from 1 to 28 nor a film "
                               "name (see --list)")
                    .arg(value));
}

bool CliOptionParser::readFilmFormat(const QString &value)
{
    for (int format = 1; format <= FILM_FORMAT_COUNT; ++format) {
        if (value.compare(QLatin1String(filmFormatName(format)), Qt::CaseInsensitive) == 0) {
            parsed.look.filmFormat = format;
            return true;
        }
    }
    return fail(QStringLiteral("--film-format: '%1' is not 35mm, 6x6 or 4x5").arg(value));
}

bool CliOptionParser::readLevel(const QString &option, const QString &value, int maximum,
                                int *level)
{
    // An option not given passes, leaving the level as it was.
    if (!parser.isSet(option) || readInteger(value, 0, maximum, level))
        return true;
    return fail(
        QStringLiteral("--%1: '%2' is not a level from 0 to %3").arg(option, value).arg(maximum));
}

bool CliOptionParser::readGrain(const QString &value)
{
    // The words film and none match in any case; anything else must be a grain number from 1 to
    // FILM_GRAIN_COUNT.
    const QString choice = value.toLower();
    if (choice == "film") {
        parsed.look.grain = FILM_GRAIN_OF_FILM;
        return true;
    }
    if (choice == "none") {
        parsed.look.grain = FILM_GRAIN_NONE;
        return true;
    }
    int grain = 0;
    if (readInteger(value, 1, FILM_GRAIN_COUNT, &grain)) {
        parsed.look.grain = grain;
        return true;
    }
    return fail(
        QStringLiteral("--grain: '%1' is not film, none or a grain from 1 to 23").arg(value));
}
