#include "clilisting.h"

#include "filmcatalog.h"
#include "filmconstants.h"

#include <QTextStream>

namespace {

void listLevels(QTextStream &out, const char *title, int count, const char *(*name)(int))
{
    out << '\n' << title << " (0 = none)\n";
    for (int level = 1; level <= count; ++level)
        out << "  " << level << "  " << name(level) << '\n';
}

} // namespace

QString filmListing()
{
    QString text;
    QTextStream out(&text);
    out << "Films (--film N|NAME; own grain is the grain of --grain film)\n";
    out << "   N  family                 name                             own grain\n";
    for (int profile = 1; profile <= FILM_PROFILE_COUNT; ++profile) {
        const FilmType family = filmFamilyOfProfile(profile);
        const int grain = filmOwnGrainOfProfile(profile);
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
