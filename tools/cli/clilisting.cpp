/*
 * Builds the text of the --list output. filmListing tabulates every film profile with its family,
 * name and own grain, then the numbered contrast, saturation, special and grain levels;
 * presetListing shows each preset of a LookPresetStore as the tintreel-cli options that would give
 * its look. Both write through a QTextStream into a QString and flush it before returning.
 */
#include "clilisting.h"

#include "filmcatalog.h"
#include "filmconstants.h"
#include "lookpresetstore.h"

#include <QDir>

#include <QTextStream>

namespace {

void listLevels(QTextStream &out, const char *title, int count, const char *(*name)(int))
{
    // Only levels 1 to count are listed; level 0 appears just in the title as "none".
    out << '\n' << title << " (0 = none)\n";
    for (int level = 1; level <= count; ++level)
        out << "  " << level << "  " << name(level) << '\n';
}

// The options of tintreel-cli that give the look, those at their defaults left out.
QString lookAsOptions(const IQFilmEngineParam &look)
{
    // A default-constructed look supplies the defaults that intensity and strength are compared
    // with, so only values that differ become options.
    const IQFilmEngineParam plain;
    QStringList options;
    if (look.profile)
        options << QStringLiteral("--film %1").arg(look.profile);
    const struct
    {
        const char *option;
        int value;
    } levels[] = { { "--contrast", look.contrast },
                   { "--saturation", look.saturation },
                   { "--special", look.special } };
    for (const auto &level : levels) {
        if (level.value)
            options << QStringLiteral("%1 %2").arg(QLatin1String(level.option)).arg(level.value);
    }
    // The film's own grain is the default and prints nothing; none and explicit grain numbers are
    // spelled out.
    if (look.grain == FILM_GRAIN_NONE)
        options << QStringLiteral("--grain none");
    else if (look.grain != FILM_GRAIN_OF_FILM)
        options << QStringLiteral("--grain %1").arg(look.grain);
    if (look.intensity != plain.intensity)
        options << QStringLiteral("--intensity %1").arg(look.intensity);
    // A film format takes the place of a grain size, as in the parser, where an explicit size
    // clears the film format; a size of 1.5 prints as "--grain-size 1.5", and the picture-size
    // factor prints nothing.
    if (look.filmFormat != FILM_FORMAT_NONE)
        options << QStringLiteral("--film-format %1")
                       .arg(QLatin1String(filmFormatName(look.filmFormat)));
    else if (look.size != FILM_GRAIN_SIZE_OF_PICTURE)
        options << QStringLiteral("--grain-size %1").arg(look.size, 0, 'f', 1);
    if (look.strength != plain.strength)
        options << QStringLiteral("--strength %1").arg(look.strength);
    return options.join(QLatin1Char(' '));
}

} // namespace

QString presetListing(const LookPresetStore &store)
{
    QString text;
    QTextStream out(&text);
    out << "\nPresets (--preset NAME|FILE; options given beside it override its values)\n";
    for (const LookPreset &preset : store.presets()) {
        out << "  " << preset.name << (preset.builtIn ? " (built-in)" : "") << '\n';
        const QString options = lookAsOptions(preset.look);
        // An empty option list means every value of the look is at its default, including no film
        // profile.
        out << "      " << (options.isEmpty() ? QStringLiteral("(no film)") : options) << '\n';
    }
    out << "Your presets are kept in " << QDir::toNativeSeparators(store.folder()) << '\n';
    out.flush();
    return text;
}

QString filmListing()
{
    QString text;
    QTextStream out(&text);
    out << "Films (--film N|NAME; own grain is the grain of --grain film)\n";
    out << "   N  family                 name                             own grain\n";
    for (int profile = 1; profile <= FILM_PROFILE_COUNT; ++profile) {
        const FilmType family = filmFamilyOfProfile(profile);
        const int grain = filmOwnGrainOfProfile(profile);
        // Widths 4, 23 and 33 line the rows up under the header: a right-aligned number, then
        // family and name left-aligned and padded; the width is reset to 0 so the two spaces and
        // the grain are not padded.
        out << qSetFieldWidth(4) << Qt::right << profile << qSetFieldWidth(0) << "  "
            << qSetFieldWidth(23) << Qt::left << filmFamily(family).name << qSetFieldWidth(33)
            << filmProfileName(profile) << qSetFieldWidth(0)
            << (grain ? QString::number(grain) : QStringLiteral("none")) << '\n';
    }
    listLevels(out, "Contrast (--contrast)", FILM_CONTRAST_COUNT, filmContrastName);
    listLevels(out, "Saturation (--saturation)", FILM_SATURATION_COUNT, filmSaturationName);
    listLevels(out, "Special (--special)", FILM_SPECIAL_COUNT, filmSpecialName);
    listLevels(out, "Grains (--grain; also film or none)", FILM_GRAIN_COUNT, filmGrainName);
    out.flush();
    return text;
}
