/*
 * Translates the English reasons of the program by turning each source text of the table into an
 * anchored pattern in which every %n placeholder is a capture group. The first shape that fits the
 * whole reason is translated under the "Reason" context, and each captured part is translated
 * again in turn before being filled back in, so a reason wrapped around another is translated at
 * both levels. A part that fits no shape, such as a library's own words, comes back unchanged. The
 * shapes are built once, on first use, in the table's order.
 */
#include "reasontranslation.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QVector>

namespace ReasonTranslation {

namespace {

// Every reason of this program's own, with its placeholders; the specific before the general, as
// the first whose shape fits the whole reason is the one translated.
const char *const REASONS[] = {
    // Reading a picture
    QT_TRANSLATE_NOOP("Reason", "cannot read: the JPEG has more than %1 scans"),
    QT_TRANSLATE_NOOP("Reason", "cannot read: the PNG ends inside its image data"),
    QT_TRANSLATE_NOOP("Reason", "cannot read: a PNG chunk is longer than the file"),
    QT_TRANSLATE_NOOP("Reason",
                      "cannot read: the PNG's %1 chunk is damaged (its checksum does not match)"),
    QT_TRANSLATE_NOOP("Reason", "cannot read: a TIFF tile or strip is larger than %1 MB"),
    QT_TRANSLATE_NOOP("Reason", "cannot read: the TIFF structure is damaged (%1)"),
    QT_TRANSLATE_NOOP("Reason", "cannot read: unexpected failure"),
    QT_TRANSLATE_NOOP("Reason", "a folder, not a picture"),
    QT_TRANSLATE_NOOP("Reason", "file not found"),
    QT_TRANSLATE_NOOP("Reason", "the file is empty"),
    QT_TRANSLATE_NOOP("Reason", "not a picture, or of a type that cannot be read"),
    QT_TRANSLATE_NOOP("Reason", "not a CMYK JPEG"),
    QT_TRANSLATE_NOOP("Reason", "no picture directory"),
    QT_TRANSLATE_NOOP("Reason", "not enough memory for the picture"),
    QT_TRANSLATE_NOOP("Reason", "not enough memory to start reading it"),
    QT_TRANSLATE_NOOP("Reason", "%1 x %2 pixels is more than the %3 megapixels a picture may have"),
    QT_TRANSLATE_NOOP("Reason", "the file is larger than the %1 GiB a RAW file may have"),
    QT_TRANSLATE_NOOP("Reason", "unexpected failure"),
    // Camera RAW files
    QT_TRANSLATE_NOOP("Reason", "LibRaw stopped on this file: %1"),
    QT_TRANSLATE_NOOP("Reason", "LibRaw cannot develop this RAW file: %1"),
    QT_TRANSLATE_NOOP("Reason", "LibRaw's helper process cannot start: %1"),
    QT_TRANSLATE_NOOP("Reason", "it took more than %1 s of processor time"),
    QT_TRANSLATE_NOOP("Reason", "it made a system call its sandbox forbids"),
    QT_TRANSLATE_NOOP("Reason", "its helper process ended with status %1"),
    QT_TRANSLATE_NOOP("Reason", "its helper process gave an unreadable answer or was killed"),
    QT_TRANSLATE_NOOP("Reason", "its helper process got a request it cannot read"),
    QT_TRANSLATE_NOOP("Reason", "its helper process handed back no complete picture"),
    QT_TRANSLATE_NOOP("Reason", "its opcode list announces more opcodes than the file holds"),
    QT_TRANSLATE_NOOP("Reason", "not a RAW file, or too short to be one"),
    QT_TRANSLATE_NOOP("Reason", "the embedded preview cannot be decoded"),
    QT_TRANSLATE_NOOP("Reason", "the file cannot be read"),
    QT_TRANSLATE_NOOP("Reason", "the file ends before its sensor data"),
    QT_TRANSLATE_NOOP("Reason", "the file holds no sensor data"),
    QT_TRANSLATE_NOOP("Reason", "the sensor data ends early"),
    QT_TRANSLATE_NOOP("Reason", "no picture size"),
    QT_TRANSLATE_NOOP("Reason", "data corrupted at %1"),
    // Writing a picture and its metadata
    QT_TRANSLATE_NOOP("Reason", "not enough memory for the PNG encoder"),
    QT_TRANSLATE_NOOP("Reason", "the colour profile could not be embedded"),
    QT_TRANSLATE_NOOP("Reason", "the metadata could not be written"),
    QT_TRANSLATE_NOOP("Reason", "an XMP packet of %1 MB was skipped"),
    // The batch
    QT_TRANSLATE_NOOP("Reason", "the output would overwrite the input"),
    QT_TRANSLATE_NOOP("Reason", "not enough memory to apply the film look"),
    QT_TRANSLATE_NOOP("Reason", "the film engine refused the picture (code %1)"),
    QT_TRANSLATE_NOOP("Reason", "not all of the photo's metadata was kept: %1"),
    // Presets
    QT_TRANSLATE_NOOP("Reason", "a preset's name has 1 to 80 characters"),
    QT_TRANSLATE_NOOP("Reason", "another preset is named \"%1\""),
    QT_TRANSLATE_NOOP("Reason", "no preset of your own is named \"%1\""),
    QT_TRANSLATE_NOOP("Reason", "no preset is named \"%1\""),
    QT_TRANSLATE_NOOP("Reason", "\"%1\" is a built-in preset"),
    QT_TRANSLATE_NOOP("Reason", "larger than a preset can be (%1 bytes)"),
    QT_TRANSLATE_NOOP("Reason", "not JSON text (%1 at byte %2)"),
    QT_TRANSLATE_NOOP("Reason", "not a JSON object"),
    QT_TRANSLATE_NOOP("Reason", "not a Tintreel look preset (no \"%1\" version)"),
    QT_TRANSLATE_NOOP("Reason",
                      "made by a newer Tintreel (preset version %1; this one reads up to %2)"),
    QT_TRANSLATE_NOOP("Reason", "\"%1\" is not a name of 1 to %2 characters"),
    QT_TRANSLATE_NOOP("Reason", "\"%1\" is not %2"),
    QT_TRANSLATE_NOOP("Reason", "a whole number from %1 to %2"),
    QT_TRANSLATE_NOOP("Reason", "the name of one of the 28 films, or none"),
    QT_TRANSLATE_NOOP("Reason", "film, none or a grain from 1 to %1"),
    QT_TRANSLATE_NOOP("Reason", "picture or a number from %1 to %2"),
    QT_TRANSLATE_NOOP("Reason", "none, 35mm, 6x6 or 4x5"),
    QT_TRANSLATE_NOOP("Reason", "the folder cannot be made"),
    // Shapes around another reason or a library's words
    QT_TRANSLATE_NOOP("Reason", "cannot read: %1"),
    QT_TRANSLATE_NOOP("Reason", "cannot write: %1"),
    QT_TRANSLATE_NOOP("Reason", "damaged: %1"),
    QT_TRANSLATE_NOOP("Reason", "%1: %2"),
};

// One table entry as a pattern, with what is needed to put its captured parts back in the right
// placeholders.
struct ReasonShape
{
    // The untranslated text; it is also the key looked up in the translations.
    const char *source;
    QRegularExpression pattern;
    QVector<int> placeholders; // the numbers of %1, %2 ... in the order they stand
};

// Builds the pattern from the literal pieces and the placeholders, e.g. "not JSON text (%1 at byte
// %2)" becomes ^not JSON text \((.+?) at byte (.+?)\)$ with placeholders 1, 2.
ReasonShape shapeOf(const char *source)
{
    // Only one digit follows the percent sign, so %1 to %9 are recognised.
    static const QRegularExpression placeholder(QStringLiteral("%(\\d)"));
    const QString text = QString::fromUtf8(source);
    ReasonShape shape { source, {}, {} };
    QString pattern = QStringLiteral("^");
    int from = 0;
    for (auto match = placeholder.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        // The literal text between placeholders is escaped, so parentheses, dots and quotes in a
        // reason match themselves.
        pattern += QRegularExpression::escape(text.mid(from, found.capturedStart() - from));
        // The lazy group needs at least one character; with "%1: %2", "a: b: c" gives %1 "a" and
        // %2 "b: c", splitting at the first ": ".
        pattern += QStringLiteral("(.+?)");
        // The groups are numbered by position, so this records which placeholder each group fills;
        // a text reading "%2 ... %1" would give 2, 1.
        shape.placeholders.append(found.captured(1).toInt());
        from = found.capturedEnd();
    }
    // The trailing literal and the $ anchor make a shape fit only the whole reason, never a prefix
    // of it.
    pattern += QRegularExpression::escape(text.mid(from)) + QStringLiteral("$");
    shape.pattern.setPattern(pattern);
    // Without this option a captured part could not span a line break inside a library's message.
    shape.pattern.setPatternOptions(QRegularExpression::DotMatchesEverythingOption);
    return shape;
}

const QVector<ReasonShape> &shapes()
{
    // A function-local static is initialised once, even when several threads ask for it first.
    static const QVector<ReasonShape> all = [] {
        QVector<ReasonShape> list;
        for (const char *source : REASONS)
            list.append(shapeOf(source));
        return list;
    }();
    return all;
}

// Fills %1, %2 and %3 at once, so that a filled-in text holding "%2" stays as it is.
QString filledIn(const QString &text, const QStringList &arguments)
{
    // The table's texts hold at most three placeholders, which is why three arguments are the most
    // filled.
    switch (arguments.size()) {
    case 0:
        return text;
    case 1:
        return text.arg(arguments.at(0));
    case 2:
        return text.arg(arguments.at(0), arguments.at(1));
    default:
        return text.arg(arguments.at(0), arguments.at(1), arguments.at(2));
    }
}

} // namespace

QString translated(const QString &reason)
{
    // The order decides: "cannot read: the file is empty" also fits "cannot read: %1", but reaches
    // it only because no earlier shape fits the whole; then "the file is empty" is translated on
    // its own.
    for (const ReasonShape &shape : shapes()) {
        const QRegularExpressionMatch match = shape.pattern.match(reason);
        if (!match.hasMatch())
            continue;
        QStringList arguments;
        for (int number = 1; number <= shape.placeholders.size(); ++number) {
            // The group that holds placeholder number n, e.g. placeholders 2, 1 put %1 in group 2.
            const int group = shape.placeholders.indexOf(number) + 1;
            // Each filled-in part is shorter than the whole, so this ends.
            arguments.append(translated(match.captured(group)));
        }
        // The translated text may order the placeholders differently; the arguments stay in
        // numeric order, so %1 still receives the first.
        return filledIn(QCoreApplication::translate("Reason", shape.source), arguments);
    }
    // No shape fits, so the text is returned as given.
    return reason;
}

} // namespace ReasonTranslation
