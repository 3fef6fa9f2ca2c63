/*
 * Maps family numbers and film profile numbers to the display names the film panel uses. Each key
 * is translated at call time in that panel's translation context, so the text follows the language
 * loaded at that moment. QT_TRANSLATE_NOOP only marks the keys for the translation tools, so the
 * arrays hold untranslated keys. Numbers outside the tables give an empty string.
 */
#include "filmtexts.h"

#include "filmcatalog.h"

#include <QCoreApplication>

namespace {

// Indexed by family number; index 0 is the Original family, whose name profile 0 also uses.
const char *const familyKeys[FILM_FAMILY_COUNT] = {
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_ORIGINAL"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_NEGETIVE_FILM"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_BLACK_AND_WHITE_FILM"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_CROSS_PROCESSD_FILM"),
};

// The films of each family, in list order (profile numbers upwards).
const char *const filmKeys[FILM_PROFILE_COUNT] = {
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM_1"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM_2"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM_3"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM_4"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM_5"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM_6"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM_7"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM_8"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM_9"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM_10"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM_11"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_POSITIVE_FILM_12"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_NEGATIVE_FILM_1"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_NEGATIVE_FILM_2"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_NEGATIVE_FILM_3"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_NEGATIVE_FILM_4"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_NEGATIVE_FILM_5"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_BW_FILM_1"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_BW_FILM_2"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_BW_FILM_3"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_BW_FILM_4"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_BW_FILM_5"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_BW_FILM_6"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_BW_FILM_7"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_BW_FILM_8"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_COLOR_BW_FILM_9"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_CROSS_PROCESSD_FILM_1"),
    QT_TRANSLATE_NOOP("IQFilmProcessingFrame", "IDS_CROSS_PROCESSD_FILM_2"),
};

} // namespace

QString filmFamilyText(int family)
{
    // An out-of-range family yields an empty string rather than a read past the table.
    if (family < 0 || family >= FILM_FAMILY_COUNT)
        return QString();
    return QCoreApplication::translate("IQFilmProcessingFrame", familyKeys[family]);
}

QString filmProfileText(int profile)
{
    // Profile 0 stands for no film and is named like the Original family.
    if (profile == 0)
        return filmFamilyText(Original);
    // Profiles start at 1, so profile p sits at filmKeys[p - 1]. Profile 13, the first after the
    // twelve positive films, gives IDS_COLOR_NEGATIVE_FILM_1. A negative profile, or one past
    // FILM_PROFILE_COUNT, gives an empty string.
    if (profile < 1 || profile > FILM_PROFILE_COUNT)
        return QString();
    return QCoreApplication::translate("IQFilmProcessingFrame", filmKeys[profile - 1]);
}
