/*
 * Parses the bytes of a QSettings INI file into its top-level key/value pairs. Read joins
 * backslash-continued lines, skips comments and every section but [General] (lines before any
 * section count too), and passes each key to UnescapeKey and each value to ParseValue. ParseValue
 * runs the INI unescaping, which also reports whether unquoted commas made a list, then sorts
 * "@"-prefixed text into plain text or another QSettings type.
 */
#include "core/TIniValueReader.h"

#include <QList>
#include <QStringDecoder>

namespace {

// The value of one hex digit in either case, -1 for any other byte: 'b' gives 11, 'G' gives -1.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Drops trailing blanks and tabs but never below limit, so characters made by escapes stay: for
// "x", tab, blank with limit 2 only the blank goes.
void ChopTrailingSpaces(QString &text, qsizetype limit)
{
    qsizetype n = text.size();
    while (n > limit && (text.at(n - 1) == QLatin1Char(' ') || text.at(n - 1) == QLatin1Char('\t')))
        --n;
    text.truncate(n);
}

// The unescaping of QSettings' INI reader: quotes, C escapes, \x and octal escapes, and unquoted
// commas that turn the value into a list.
bool UnescapeStringList(QByteArrayView str, QString &current, QStringList &list)
{
    static const char escapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                      {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    // isList: an unquoted comma was seen; inQuotes: inside a quoted part now; quoted: the current
    // item had a quote, which turns off its trailing-blank chop.
    bool isList = false, inQuotes = false, quoted = false;
    qsizetype i = 0;
    const qsizetype size = str.size();
    auto skipSpaces = [&] {
        while (i < size && (str[i] == ' ' || str[i] == '\t'))
            ++i;
    };
    skipSpaces();
    qsizetype chopLimit = 0;
    while (i < size) {
        const char c = str[i];
        if (c == '\\') {
            ++i;
            if (i >= size)
                break;
            const char e = str[i++];
            bool known = false;
            for (const auto &pair : escapes) {
                if (e == pair[0]) {
                    current += QLatin1Char(pair[1]);
                    known = true;
                    break;
                }
            }
            if (!known) {
                // \x takes every following hex digit and keeps the low 16 bits: "\x41" gives "A";
                // octal likewise, "\101" gives "A". A backslash before CR LF or LF CR swallows
                // both; any other unknown escape adds nothing.
                if (e == 'x' && i < size && HexValue(str[i]) >= 0) {
                    char16_t v = 0;
                    while (i < size && HexValue(str[i]) >= 0)
                        v = char16_t(v * 16 + HexValue(str[i++]));
                    current += QChar(v);
                } else if (e >= '0' && e <= '7') {
                    char16_t v = char16_t(e - '0');
                    while (i < size && str[i] >= '0' && str[i] <= '7')
                        v = char16_t(v * 8 + (str[i++] - '0'));
                    current += QChar(v);
                } else if ((e == '\n' || e == '\r') && i < size && (str[i] == '\n' || str[i] == '\r') && str[i] != e) {
                    ++i;
                }
            }
            chopLimit = current.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            // After a closing quote the blanks up to the next item are skipped.
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipSpaces();
        } else if (c == ',' && !inQuotes) {
            // "a , b" gives items "a" and "b": the blank before the comma is chopped, the one
            // after is skipped.
            if (!quoted)
                ChopTrailingSpaces(current, chopLimit);
            isList = true;
            list.append(current);
            current.clear();
            chopLimit = 0;
            quoted = false;
            ++i;
            skipSpaces();
        } else {
            // A run of plain bytes up to the next backslash, quote or comma, decoded as UTF-8; it
            // starts at i even when that byte is a comma inside quotes, so that comma stays text.
            qsizetype j = i + 1;
            while (j < size && str[j] != '\\' && str[j] != '"' && str[j] != ',')
                ++j;
            current += QString::fromUtf8(str.sliced(i, j - i));
            i = j;
        }
    }
    if (!quoted)
        ChopTrailingSpaces(current, chopLimit);
    // The last item closes the list; without any comma, current alone is the value and false is
    // returned.
    if (isList)
        list.append(current);
    return isList;
}

} // namespace

QString TIniValueReader::UnescapeKey(QByteArrayView raw)
{
    QString key;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        // A backslash stands for "/", "%XX" for a code below 256 and "%UXXXX" for a 16-bit code:
        // "a%20b" gives "a b"; other bytes are read as Latin-1.
        if (c == '\\') {
            key += QLatin1Char('/');
        } else if (c == '%' && i + 2 < raw.size() && HexValue(raw[i + 1]) >= 0 && HexValue(raw[i + 2]) >= 0) {
            key += QChar(char16_t(HexValue(raw[i + 1]) * 16 + HexValue(raw[i + 2])));
            i += 2;
        } else if (c == '%' && i + 5 < raw.size() && raw[i + 1] == 'U' && HexValue(raw[i + 2]) >= 0 &&
                   HexValue(raw[i + 3]) >= 0 && HexValue(raw[i + 4]) >= 0 && HexValue(raw[i + 5]) >= 0) {
            char16_t v = 0;
            for (int k = 2; k <= 5; ++k)
                v = char16_t(v * 16 + HexValue(raw[i + k]));
            key += QChar(v);
            i += 5;
        } else {
            key += QLatin1Char(c);
        }
    }
    return key;
}

TIniValueReader::TValue TIniValueReader::ParseValue(QByteArrayView raw)
{
    TValue value;
    QString current;
    QStringList list;
    // A list's items are joined by commas and never checked for "@" prefixes.
    if (UnescapeStringList(raw, current, list)) {
        value.kind = TKind::List;
        value.text = list.join(QLatin1Char(','));
        return value;
    }
    // QSettings' typed values: "@@" escapes a leading "@", "@String(...)" holds any text, the rest are other types.
    if (current.startsWith(QLatin1Char('@'))) {
        if (current.startsWith(QLatin1String("@@"))) {
            value.text = current.mid(1);
        } else if (current.startsWith(QLatin1String("@String(")) && current.endsWith(QLatin1Char(')'))) {
            // "@String(x)" has 10 characters: mid(8, 1) gives "x".
            value.text = current.mid(8, current.size() - 9);
        } else if (current.startsWith(QLatin1String("@ByteArray(")) || current.startsWith(QLatin1String("@Variant(")) ||
                   current.startsWith(QLatin1String("@Invalid(")) || current.startsWith(QLatin1String("@Rect(")) ||
                   current.startsWith(QLatin1String("@Size(")) || current.startsWith(QLatin1String("@Point(")) ||
                   current.startsWith(QLatin1String("@DateTime("))) {
            // Other QSettings types keep their raw text, and their kind tells callers they are not
            // text.
            value.kind = TKind::Other;
            value.text = current;
        } else {
            value.text = current;
        }
        return value;
    }
    value.text = current;
    return value;
}

QHash<QString, TIniValueReader::TValue> TIniValueReader::Read(const QByteArray &content)
{
    QHash<QString, TValue> values;
    bool inGeneral = true;
    // Join continued lines (a backslash before the line end), then read line by line.
    QList<QByteArray> lines;
    QByteArray pending;
    for (QByteArray line : content.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // A line ending in one backslash continues on the next: "a=1\" then "2" gives "a=12"; a
        // doubled backslash is an escaped one and ends the line.
        if (line.endsWith('\\') && !line.endsWith("\\\\")) {
            line.chop(1);
            pending += line;
            continue;
        }
        pending += line;
        lines.append(pending);
        pending.clear();
    }
    if (!pending.isEmpty())
        lines.append(pending);

    for (const QByteArray &full : lines) {
        const QByteArray line = full.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            // A header without "]" takes the rest of the line as its name, matched against
            // "General" in any letter case.
            const QByteArrayView section = QByteArrayView(line).sliced(1, (close < 0 ? line.size() : close) - 1);
            inGeneral = section.compare("General", Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inGeneral)
            continue;
        const qsizetype eq = line.indexOf('=');
        // Lines without "=", or starting with it, hold no key.
        if (eq <= 0)
            continue;
        const QString key = UnescapeKey(QByteArrayView(line).first(eq).trimmed());
        // A key seen twice keeps its last value.
        values.insert(key, ParseValue(QByteArrayView(line).sliced(eq + 1)));
    }
    return values;
}
