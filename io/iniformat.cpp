/*
 * Reads and writes QSettings' INI text with its own code, registered as a custom format. Writing
 * groups the flat key map into sections by the part before the first slash, escapes keys (slash as
 * backslash, other characters as %XX or %UXXXX) and values (C-style escapes, with quotes around
 * text that holds separators or outer blanks), then checks the device's flush. Reading decodes the
 * bytes as UTF-8 and walks the lines, keeping the current section and reversing the escaping; a
 * single bad line fails the whole read before anything reaches the caller's map.
 */
#include "iniformat.h"

#include <QFileDevice>
#include <QTextCodec>

namespace {

const char HEX_DIGITS[] = "0123456789ABCDEF";

bool isHexDigit(ushort ch)
{
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

int hexValue(ushort ch)
{
    if (ch <= '9')
        return ch - '0';
    // ch | 0x20 folds 'A'..'F' to lower case, so 'C' (0x43) becomes 'c' (0x63) and gives 12.
    // Callers pass only characters already checked as digits.
    return (ch | 0x20) - 'a' + 10;
}

bool isPlainKeyCharacter(ushort ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')
        || ch == '_' || ch == '-' || ch == '.';
}

QByteArray escapedKey(const QString &key)
{
    QByteArray result;
    for (const QChar c : key) {
        const ushort ch = c.unicode();
        // The slash separates section from key in the flat map, so one inside a name is written as
        // a backslash; unescapedKey turns it back.
        if (ch == '/') {
            result += '\\';
        } else if (isPlainKeyCharacter(ch)) {
            result += char(ch);
        } else if (ch <= 0xFF) {
            result += '%';
            result += HEX_DIGITS[ch >> 4];
            result += HEX_DIGITS[ch & 0xF];
        } else {
            // Beyond Latin-1, %U and four digits, high nibble first: U+4E2D becomes %U4E2D.
            result += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                result += HEX_DIGITS[(ch >> shift) & 0xF];
        }
    }
    return result;
}

const char *simpleEscape(ushort ch)
{
    switch (ch) {
    case '\a':
        return "\\a";
    case '\b':
        return "\\b";
    case '\f':
        return "\\f";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    case '\v':
        return "\\v";
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    }
    return nullptr;
}

// Non-ASCII characters are written as \x escapes, as the built-in writer does: Qt 5 reads the
// file's bytes as Latin-1, so raw UTF-8 would come back garbled there. A hex digit right after a
// numeric escape would extend it, so it is escaped too.
QByteArray escapedValue(const QString &value)
{
    // A leading @ is doubled so the value cannot be taken for an @-typed value such as @ByteArray;
    // unescapedValue strips one off again.
    const QString text = value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value;
    QByteArray result;
    bool needsQuotes = false;
    bool escapeNextHexDigit = false;
    for (const QChar c : text) {
        const ushort ch = c.unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        // After é is written as \xe9, a following 'a' would read as part of that number, so it
        // becomes \x61; the flag stays set, so a run of hex digits is escaped one by one.
        if (escapeNextHexDigit && isHexDigit(ch)) {
            result += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextHexDigit = false;
        if (ch == 0) {
            result += "\\0";
            escapeNextHexDigit = true;
        } else if (const char *escape = simpleEscape(ch)) {
            result += escape;
        } else if (ch <= 0x1F || ch >= 0x7F) {
            result += "\\x" + QByteArray::number(ch, 16);
            escapeNextHexDigit = true;
        } else {
            result += char(ch);
        }
    }
    // A leading or trailing blank needs the quotes because the reader trims the value and would
    // otherwise lose it.
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' '))
        result = '"' + result + '"';
    return result;
}

QByteArray sectionHeader(const QString &section)
{
    if (section.isEmpty())
        return "[General]\n";
    // A section literally named general, in any case, is written as [%general] so it is not read
    // back as the keyless [General] group.
    if (section.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
        return "[%" + section.toLatin1() + "]\n";
    return '[' + escapedKey(section) + "]\n";
}

QByteArray iniText(const QSettings::SettingsMap &map)
{
    // Keys without a section go under [General], which sorts first as the empty section.
    QMap<QString, QByteArray> sections;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // Only the first slash splits: a/b/c goes to section a as key b/c, whose slash escapedKey
        // writes as a backslash. With no slash, mid(0) keeps the whole key.
        const int slash = it.key().indexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        const QString name = it.key().mid(slash + 1);
        sections[section] += escapedKey(name) + '=' + escapedValue(it.value().toString()) + '\n';
    }
    QByteArray text;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        // A blank line separates sections.
        if (!text.isEmpty())
            text += '\n';
        text += sectionHeader(it.key()) + it.value();
    }
    return text;
}

// Invalid UTF-8 becomes NUL, which the line check below refuses with the other control
// characters: that is how binary garbage is told from text.
QString decodedText(const QByteArray &bytes)
{
    // ConvertInvalidToNull turns each malformed UTF-8 sequence into a NUL character.
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    return QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
}

bool hasControlCharacter(const QStringRef &line)
{
    for (const QChar c : line) {
        // Tabs pass; any other character below 0x20, including the NUL from invalid UTF-8, rejects
        // the line. A carriage return from CRLF text never gets here, as the line was trimmed
        // first.
        if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            return true;
    }
    return false;
}

bool readNumber(const QStringRef &text, int *pos, int base, ushort *value)
{
    uint number = 0;
    int digits = 0;
    while (*pos < text.size()) {
        const ushort ch = text.at(*pos).unicode();
        const bool isDigit = base == 16 ? isHexDigit(ch) : (ch >= '0' && ch <= '7');
        if (!isDigit)
            break;
        // Only the low 16 bits are kept at each step, so \x12345 wraps to 0x2345 rather than
        // overflowing; hexValue serves octal digits too.
        number = (number * base + hexValue(ch)) & 0xFFFF;
        ++*pos;
        ++digits;
    }
    *value = ushort(number);
    // True when at least one digit was taken; pos is left on the first non-digit.
    return digits > 0;
}

bool unescapedKey(const QStringRef &text, QString *key)
{
    key->clear();
    for (int i = 0; i < text.size();) {
        const QChar c = text.at(i++);
        if (c == QLatin1Char('\\')) {
            *key += QLatin1Char('/');
        } else if (c == QLatin1Char('%')) {
            // %U takes exactly four hex digits and a bare % exactly two; a short or non-hex code
            // fails the whole key.
            const bool wide = i < text.size() && text.at(i) == QLatin1Char('U');
            const int digits = wide ? 4 : 2;
            if (wide)
                ++i;
            const QStringRef code = text.mid(i, digits);
            int pos = 0;
            ushort value = 0;
            if (code.size() != digits || !readNumber(code, &pos, 16, &value) || pos != digits)
                return false;
            *key += QChar(value);
            i += digits;
        } else {
            *key += c;
        }
    }
    // An empty name is refused, which also rejects an empty section header [].
    return !key->isEmpty();
}

bool appendEscape(const QStringRef &text, int *pos, QString *value)
{
    static const struct
    {
        char code;
        char character;
    } simple[] = { { 'a', '\a' }, { 'b', '\b' },  { 'f', '\f' }, { 'n', '\n' },
                   { 'r', '\r' }, { 't', '\t' },  { 'v', '\v' }, { '"', '"' },
                   { '?', '?' },  { '\'', '\'' }, { '\\', '\\' } };
    const ushort ch = text.at((*pos)++).unicode();
    for (const auto &escape : simple) {
        if (ch == ushort(escape.code)) {
            *value += QLatin1Char(escape.character);
            return true;
        }
    }
    ushort number = 0;
    if (ch == 'x') {
        // \x needs at least one hex digit, then takes every hex digit that follows, wrapped to 16
        // bits.
        if (!readNumber(text, pos, 16, &number))
            return false;
        *value += QChar(number);
    } else if (ch >= '0' && ch <= '7') {
        // Steps back onto the first octal digit so readNumber reads it with the rest: \101 gives
        // 65, 'A'.
        --*pos;
        readNumber(text, pos, 8, &number);
        *value += QChar(number);
    }
    // The built-in reader drops any other escaped character; so does this one.
    return true;
}

// Text within double quotes keeps its commas, semicolons and outer blanks.
bool unescapedValue(const QStringRef &text, QString *value)
{
    value->clear();
    bool inQuotes = false;
    for (int i = 0; i < text.size();) {
        const QChar c = text.at(i++);
        if (c == QLatin1Char('"')) {
            // Quote marks are dropped from the value and must come in pairs, or the value is
            // refused below.
            inQuotes = !inQuotes;
        } else if (c == QLatin1Char('\\')) {
            // A backslash at the very end of the value has nothing to escape and fails the line.
            if (i >= text.size() || !appendEscape(text, &i, value))
                return false;
        } else {
            *value += c;
        }
    }
    if (inQuotes)
        return false;
    // Undoes the doubling of a leading @ done by escapedValue.
    if (value->startsWith(QLatin1String("@@")))
        value->remove(0, 1);
    return true;
}

bool sectionOfHeader(const QStringRef &header, QString *section)
{
    // Strips the brackets and the blanks inside them; [General] in any case means the keyless
    // section.
    const QStringRef name = header.mid(1, header.size() - 2).trimmed();
    if (name.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0) {
        section->clear();
        return true;
    }
    if (name.compare(QLatin1String("%general"), Qt::CaseInsensitive) == 0) {
        *section = name.mid(1).toString();
        return true;
    }
    return unescapedKey(name, section);
}

bool readLine(const QStringRef &line, QString *section, QSettings::SettingsMap *map)
{
    // Blank lines and lines opening with ; or # are comments and are skipped.
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
        return true;
    if (hasControlCharacter(line))
        return false;
    if (line.startsWith(QLatin1Char('[')))
        return line.endsWith(QLatin1Char(']')) && sectionOfHeader(line, section);
    const int equals = line.indexOf(QLatin1Char('='));
    QString key;
    QString value;
    // equals <= 0 rejects a line without = as well as one with an empty key, such as =5.
    if (equals <= 0 || !unescapedKey(line.left(equals).trimmed(), &key)
        || !unescapedValue(line.mid(equals + 1).trimmed(), &value))
        return false;
    // Keys inside a section are stored as section/key, the flat form that iniText splits again.
    map->insert(section->isEmpty() ? key : *section + QLatin1Char('/') + key, value);
    return true;
}

} // namespace

QSettings::Format checkedIniFormat()
{
    // The function-local static registers the format only once, on the first call, and C++ makes
    // that initialisation thread-safe.
    static const QSettings::Format format = QSettings::registerFormat(
        QStringLiteral("ini"), readIniSettings, writeIniSettings);
    return format;
}

bool readIniSettings(QIODevice &device, QSettings::SettingsMap &map)
{
    const QString text = decodedText(device.readAll());
    QSettings::SettingsMap read;
    QString section;
    const QVector<QStringRef> lines = text.splitRef(QLatin1Char('\n'));
    for (const QStringRef &line : lines) {
        if (!readLine(line.trimmed(), &section, &read))
            return false;
    }
    // Parsing goes into a local map first; this copy runs only once every line has passed.
    for (auto it = read.cbegin(); it != read.cend(); ++it)
        map.insert(it.key(), it.value());
    return true;
}

bool writeIniSettings(QIODevice &device, const QSettings::SettingsMap &map)
{
    const QByteArray text = iniText(map);
    // A short write counts as a failure.
    if (device.write(text) != text.size())
        return false;
    // QSaveFile::commit() in Qt 5.15 ignores a failed flush, so the flush is checked here,
    // where a false return still stops QSettings from committing.
    auto *file = qobject_cast<QFileDevice *>(&device);
    // Devices that are not files skip the flush check and pass.
    return !file || file->flush();
}
