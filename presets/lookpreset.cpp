/*
 * Turns a LookPreset into indented JSON text and reads such text back. toText writes every field,
 * giving film, grain, grain size and format as words where they have one. fromText parses the
 * text, checks the version key and the name, then has a FieldReader read each field into a fresh
 * preset; the first bad field stops the reading with a reason. The caller's preset is overwritten
 * only when everything was read.
 */
#include "lookpreset.h"

#include "filmcatalog.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// Its whole-number value marks the text as a preset and gives its version; fromText refuses text
// without it.
const QString VERSION_KEY = QStringLiteral("tintreel-look-preset");
const QString NAME_KEY = QStringLiteral("name");
const QString FILM_KEY = QStringLiteral("film");
const QString CONTRAST_KEY = QStringLiteral("contrast");
const QString SATURATION_KEY = QStringLiteral("saturation");
const QString TONING_KEY = QStringLiteral("toning");
const QString GRAIN_KEY = QStringLiteral("grain");
const QString INTENSITY_KEY = QStringLiteral("grainIntensity");
const QString SIZE_KEY = QStringLiteral("grainSize");
const QString FORMAT_KEY = QStringLiteral("filmFormat");
const QString STRENGTH_KEY = QStringLiteral("strength");

constexpr int MAX_NAME_LENGTH = 80;

// The film is written by its catalogue name, or as "none" when filmProfileName gives no name;
// readFilm accepts both forms.
QJsonValue filmValue(int profile)
{
    const char *name = filmProfileName(profile);
    return name ? QJsonValue(QString::fromUtf8(name)) : QJsonValue(QStringLiteral("none"));
}

// The two special grain values are written as words and any other grain as its number, the same
// three forms readGrain accepts.
QJsonValue grainValue(int grain)
{
    if (grain == FILM_GRAIN_OF_FILM)
        return QStringLiteral("film");
    if (grain == FILM_GRAIN_NONE)
        return QStringLiteral("none");
    return grain;
}

// An exact comparison: only the special value itself becomes "picture", and every other size stays
// a number.
QJsonValue sizeValue(double size)
{
    if (size == FILM_GRAIN_SIZE_OF_PICTURE)
        return QStringLiteral("picture");
    return size;
}

// readFormat also takes its accepted names from here, so writing and reading share one list of
// format names.
QJsonValue formatValue(int format)
{
    const char *name = filmFormatName(format);
    return name ? QJsonValue(QString::fromLatin1(name)) : QJsonValue(QStringLiteral("none"));
}

// Reads the fields of a preset, each with its range; the first field out of range ends the
// reading with a reason that names it.
class FieldReader
{
public:
    // Holds a copy of the object; reason stays empty until a field is refused.
    explicit FieldReader(const QJsonObject &object) : object(object) { }

    QString reason;

    bool ok() const { return reason.isEmpty(); }

    // An absent key leaves the field as it was, and once a reason is set every later read does
    // nothing. For a range of 0 to 100, 100 is taken, while 100.5 (its floor differs), -1 and the
    // string "50" (not a JSON number) are refused.
    void readWhole(const QString &key, int minimum, int maximum, int *field)
    {
        const QJsonValue value = object.value(key);
        if (!ok() || value.isUndefined())
            return;
        const double number = value.toDouble(-1.0);
        if (!value.isDouble() || number != std::floor(number) || number < minimum
            || number > maximum) {
            refuse(key, QStringLiteral("a whole number from %1 to %2").arg(minimum).arg(maximum));
            return;
        }
        *field = int(number);
    }

    // A number goes through readWhole with the range 0 to FILM_PROFILE_COUNT. A string is compared
    // without regard to case, first with "none", which gives 0, then with each film's name.
    void readFilm(int *profile)
    {
        const QJsonValue value = object.value(FILM_KEY);
        if (!ok() || value.isUndefined())
            return;
        if (value.isDouble()) {
            readWhole(FILM_KEY, 0, FILM_PROFILE_COUNT, profile);
            return;
        }
        const QString name = value.toString();
        if (name.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0) {
            *profile = 0;
            return;
        }
        // Names are looked up from 1, since profile 0 is already handled by the "none" check
        // above.
        for (int candidate = 1; candidate <= FILM_PROFILE_COUNT; ++candidate) {
            if (name.compare(QString::fromUtf8(filmProfileName(candidate)), Qt::CaseInsensitive)
                == 0) {
                *profile = candidate;
                return;
            }
        }
        refuse(FILM_KEY, QStringLiteral("the name of one of the 28 films, or none"));
    }

    // Numbers must lie from 1 to FILM_GRAIN_COUNT; the words are lowered first, so "Film" and
    // "NONE" are accepted.
    void readGrain(int *grain)
    {
        const QJsonValue value = object.value(GRAIN_KEY);
        if (!ok() || value.isUndefined())
            return;
        if (value.isDouble()) {
            readWhole(GRAIN_KEY, 1, FILM_GRAIN_COUNT, grain);
            return;
        }
        const QString choice = value.toString().toLower();
        if (choice == QLatin1String("film"))
            *grain = FILM_GRAIN_OF_FILM;
        else if (choice == QLatin1String("none"))
            *grain = FILM_GRAIN_NONE;
        else
            refuse(GRAIN_KEY,
                   QStringLiteral("film, none or a grain from 1 to %1").arg(FILM_GRAIN_COUNT));
    }

    // The word "picture" is checked before the number. Unlike readWhole, fractions are kept, so
    // 1.5 passes when it lies between the minimum and maximum sizes.
    void readSize(double *size)
    {
        const QJsonValue value = object.value(SIZE_KEY);
        if (!ok() || value.isUndefined())
            return;
        if (value.toString().compare(QLatin1String("picture"), Qt::CaseInsensitive) == 0) {
            *size = FILM_GRAIN_SIZE_OF_PICTURE;
            return;
        }
        const double number = value.toDouble(-1.0);
        if (!value.isDouble() || number < FILM_MIN_GRAIN_SIZE || number > FILM_MAX_GRAIN_SIZE) {
            refuse(SIZE_KEY,
                   QStringLiteral("picture or a number from %1 to %2")
                       .arg(FILM_MIN_GRAIN_SIZE, 0, 'f', 1)
                       .arg(FILM_MAX_GRAIN_SIZE, 0, 'f', 1));
            return;
        }
        *size = number;
    }

    void readFormat(int *format)
    {
        const QJsonValue value = object.value(FORMAT_KEY);
        if (!ok() || value.isUndefined())
            return;
        const QString name = value.toString();
        // Every format from FILM_FORMAT_NONE to FILM_FORMAT_COUNT is tried, compared without
        // regard to case with the name toText would write for it.
        for (int candidate = FILM_FORMAT_NONE; candidate <= FILM_FORMAT_COUNT; ++candidate) {
            const QString candidateName = formatValue(candidate).toString();
            if (name.compare(candidateName, Qt::CaseInsensitive) == 0) {
                *format = candidate;
                return;
            }
        }
        refuse(FORMAT_KEY, QStringLiteral("none, 35mm, 6x6 or 4x5"));
    }

private:
    void refuse(const QString &key, const QString &expected)
    {
        // For example: "grain" is not film, none or a grain from 1 to N, with the key in quotes.
        reason = QStringLiteral("\"%1\" is not %2").arg(key, expected);
    }

    const QJsonObject object;
};

} // namespace

// Every field is written, including those at values a reader would also get by default, so the
// text states the whole look.
QByteArray LookPreset::toText() const
{
    QJsonObject object;
    object.insert(VERSION_KEY, LOOK_PRESET_VERSION);
    object.insert(NAME_KEY, name);
    object.insert(FILM_KEY, filmValue(look.profile));
    object.insert(CONTRAST_KEY, look.contrast);
    object.insert(SATURATION_KEY, look.saturation);
    object.insert(TONING_KEY, look.special);
    object.insert(GRAIN_KEY, grainValue(look.grain));
    object.insert(INTENSITY_KEY, look.intensity);
    object.insert(SIZE_KEY, sizeValue(look.size));
    object.insert(FORMAT_KEY, formatValue(look.filmFormat));
    object.insert(STRENGTH_KEY, look.strength);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// On failure, reason gets a sentence naming what was wrong and preset is left unchanged.
bool LookPreset::fromText(const QByteArray &text, LookPreset *preset, QString *reason)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (document.isNull() || !document.isObject()) {
        *reason = document.isNull() ? QStringLiteral("not JSON text (%1 at byte %2)")
                                          .arg(error.errorString())
                                          .arg(error.offset)
                                    : QStringLiteral("not a JSON object");
        return false;
    }
    const QJsonObject object = document.object();
    const QJsonValue version = object.value(VERSION_KEY);
    // The version must be a JSON number that is whole and at least 1, so 1.5 and the string "1"
    // are both refused.
    if (!version.isDouble() || version.toDouble() < 1
        || version.toDouble() != std::floor(version.toDouble())) {
        *reason = QStringLiteral("not a Tintreel look preset (no \"%1\" version)").arg(VERSION_KEY);
        return false;
    }
    // Text from a later version is refused as a whole rather than read in part.
    if (version.toDouble() > LOOK_PRESET_VERSION) {
        *reason = QStringLiteral("made by a newer Tintreel (preset version %1; this one reads up "
                                 "to %2)")
                      .arg(version.toDouble())
                      .arg(LOOK_PRESET_VERSION);
        return false;
    }
    // The name is trimmed before it is checked and kept, so " Warm " is stored as "Warm".
    const QString name = object.value(NAME_KEY).toString().trimmed();
    if (!isValidName(name)) {
        *reason = QStringLiteral("\"%1\" is not a name of 1 to %2 characters")
                      .arg(NAME_KEY)
                      .arg(MAX_NAME_LENGTH);
        return false;
    }
    // Fields missing from the text keep the values a new LookPreset has. Reading into this copy
    // keeps the caller's preset untouched until every field has passed.
    LookPreset read;
    read.name = name;
    IQFilmEngineParam &look = read.look;
    FieldReader fields(object);
    fields.readFilm(&look.profile);
    fields.readWhole(CONTRAST_KEY, 0, FILM_CONTRAST_COUNT, &look.contrast);
    fields.readWhole(SATURATION_KEY, 0, FILM_SATURATION_COUNT, &look.saturation);
    fields.readWhole(TONING_KEY, 0, FILM_SPECIAL_COUNT, &look.special);
    fields.readGrain(&look.grain);
    fields.readWhole(INTENSITY_KEY, 0, FILM_MAX_GRAIN_INTENSITY, &look.intensity);
    fields.readSize(&look.size);
    fields.readFormat(&look.filmFormat);
    fields.readWhole(STRENGTH_KEY, 0, 100, &look.strength);
    if (!fields.ok()) {
        *reason = fields.reason;
        return false;
    }
    // builtIn and path are never in the text, so they come from the preset the caller passed in.
    read.builtIn = preset->builtIn;
    read.path = preset->path;
    *preset = read;
    return true;
}

// Length counts UTF-16 units after trimming, from 1 to MAX_NAME_LENGTH. Any control character,
// such as a tab or a newline, makes the name invalid.
bool LookPreset::isValidName(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > MAX_NAME_LENGTH)
        return false;
    for (const QChar character : trimmed) {
        if (character.category() == QChar::Other_Control)
            return false;
    }
    return true;
}
