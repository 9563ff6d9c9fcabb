#include "initext.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

bool isBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

bool isLineBreak(char ch)
{
    return ch == '\n' || ch == '\r';
}

int hexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// The next logical line from pos, split the way QSettings' reader splits the
// file: blank lines and lines starting with ';' are skipped, a quote runs on
// over line breaks, a backslash takes the next byte (a line break included)
// with it, and an unquoted ';' ends the line (the rest is a comment).
bool nextLogicalLine(QByteArrayView data, qsizetype &pos, qsizetype &start, qsizetype &end, qsizetype &equals)
{
    const qsizetype size = data.size();
    bool quoted = false;
    equals = -1;
    start = pos;
    while (start < size && isBlank(data[start]))
        ++start;
    qsizetype i = start;
    while (i < size) {
        const char ch = data[i++];
        if (ch == '=') {
            if (!quoted && equals == -1)
                equals = i - 1;
        } else if (isLineBreak(ch)) {
            if (!quoted) {
                --i;
                break;
            }
        } else if (ch == '\\') {
            if (i < size) {
                const char next = data[i++];
                if (i < size && ((next == '\n' && data[i] == '\r') || (next == '\r' && data[i] == '\n')))
                    ++i;
            }
        } else if (ch == '"') {
            quoted = !quoted;
        } else if (ch == ';') {
            if (i == start + 1) {
                while (i < size && !isLineBreak(data[i]))
                    ++i;
                while (i < size && isBlank(data[i]))
                    ++i;
                start = i;
            } else if (!quoted) {
                --i;
                break;
            }
        }
    }
    pos = i;
    end = i;
    return end > start;
}

// Section and key names as QSettings stores them: '/' as '\', everything
// but letters, digits and "_-." as %XX or %UXXXX.
QByteArray escapedName(const QString &name)
{
    QByteArray result;
    for (const QChar qch : name) {
        const char16_t ch = qch.unicode();
        if (ch == '/')
            result += '\\';
        else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                 ch == '_' || ch == '-' || ch == '.')
            result += char(ch);
        else if (ch <= 0xFF)
            result += '%' + QByteArray::number(ch, 16).toUpper().rightJustified(2, '0');
        else
            result += "%U" + QByteArray::number(ch, 16).toUpper().rightJustified(4, '0');
    }
    return result;
}

QString unescapedName(QByteArrayView bytes)
{
    const QString text = QString::fromUtf8(bytes);
    QString result;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar ch = text.at(i);
        if (ch == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        if (ch != u'%' || i == text.size() - 1) {
            result += ch;
            ++i;
            continue;
        }
        const bool wide = text.at(i + 1) == u'U';
        const qsizetype digits = wide ? 4 : 2;
        const qsizetype first = i + (wide ? 2 : 1);
        bool ok = false;
        const ushort code =
            first + digits <= text.size() ? QStringView(text).sliced(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

// A section header's name as QSettings reads it; "General" names the keys
// outside any section.
QString headerName(QByteArrayView line)
{
    qsizetype close = line.indexOf(']');
    if (close < 0)
        close = line.size();
    const QByteArrayView name = line.first(close).sliced(1).trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.sliced(1));
    return unescapedName(name);
}

// A string value as QSettings writes it: C-style escapes, UTF-8, quotes
// only around a value with ';', ',' or '=' or with a blank at either end,
// and a leading '@' doubled so that it is not taken for a type tag.
QByteArray escapedValue(const QString &value)
{
    static constexpr std::pair<char16_t, const char *> named[] = {
        {'\a', "\\a"}, {'\b', "\\b"}, {'\f', "\\f"}, {'\n', "\\n"}, {'\r', "\\r"},
        {'\t', "\\t"}, {'\v', "\\v"}, {'"', "\\\""}, {'\\', "\\\\"}};
    const QString text = value.startsWith(u'@') ? u'@' + value : value;
    QByteArray result;
    QString plain; // a run of characters that go out as UTF-8
    bool needsQuotes = false;
    // After a numeric escape a hex digit would be read as part of it.
    bool escapeHexDigit = false;
    for (const QChar qch : text) {
        const char16_t ch = qch.unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        const bool hexDigit = ch < 0x80 && hexValue(char(ch)) >= 0;
        const auto *escape = std::find_if(std::begin(named), std::end(named),
                                          [ch](const auto &entry) { return entry.first == ch; });
        if (!(escapeHexDigit && hexDigit) && escape == std::end(named) && ch >= 0x20) {
            plain += qch;
            escapeHexDigit = false;
            continue;
        }
        result += plain.toUtf8();
        plain.clear();
        if (escapeHexDigit && hexDigit) {
            result += "\\x" + QByteArray::number(ch, 16);
        } else if (escape != std::end(named)) {
            result += escape->second;
            escapeHexDigit = false;
        } else {
            result += ch == 0 ? QByteArray("\\0") : "\\x" + QByteArray::number(ch, 16);
            escapeHexDigit = true;
        }
    }
    result += plain.toUtf8();
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' '))
        result = '"' + result + '"';
    return result;
}

void chopTrailingBlanks(QString &text, qsizetype limit)
{
    while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
}

// A value's text as QSettings reads it: quotes, escapes, and an unquoted
// comma that makes a list.  Returns the items of a list, or the one string.
QStringList unescapedValue(QByteArrayView bytes, bool &isList)
{
    static constexpr std::pair<char, char> named[] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                                      {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                                      {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    QStringList items;
    QString current;
    bool inQuotes = false;
    bool currentQuoted = false;
    qsizetype chopLimit = 0;
    // One decoder for the whole value: a byte that starts a sequence the
    // value never finishes gives nothing, as in QSettings.
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    isList = false;
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < size && (bytes[i] == ' ' || bytes[i] == '\t'))
            ++i;
        chopLimit = current.size();
    };
    const auto readNumber = [&](int base) {
        char16_t code = 0;
        int digit;
        while (i < size && (digit = hexValue(bytes[i])) >= 0 && digit < base) {
            code = char16_t(code * base + digit);
            ++i;
        }
        current += QChar(code);
    };
    skipBlanks();
    while (i < size) {
        const char ch = bytes[i];
        if (ch == '\\') {
            if (++i >= size) {
                chopLimit = current.size(); // a backslash at the end keeps the blanks before it
                break;
            }
            const char next = bytes[i++];
            const auto *found = std::find_if(std::begin(named), std::end(named),
                                             [next](const auto &entry) { return entry.first == next; });
            if (found != std::end(named)) {
                current += QLatin1Char(found->second);
            } else if (next == 'x') {
                if (i < size && hexValue(bytes[i]) >= 0)
                    readNumber(16);
            } else if (next >= '0' && next <= '7') {
                --i;
                readNumber(8);
            } else if (isLineBreak(next)) {
                if (i < size && isLineBreak(bytes[i]) && bytes[i] != next)
                    ++i;
            }
            chopLimit = current.size();
        } else if (ch == '"') {
            ++i;
            currentQuoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (ch == ',' && !inQuotes) {
            if (!currentQuoted)
                chopTrailingBlanks(current, chopLimit);
            isList = true;
            items.append(current);
            current.clear();
            currentQuoted = false;
            ++i;
            skipBlanks();
        } else {
            qsizetype run = i + 1;
            while (run < size && bytes[run] != '\\' && bytes[run] != '"' && bytes[run] != ',')
                ++run;
            current += fromUtf8(bytes.sliced(i, run - i));
            i = run;
        }
    }
    if (!currentQuoted)
        chopTrailingBlanks(current, chopLimit);
    items.append(current);
    return items;
}

// What QSettings gives for the value as a string: type tags other than the
// escaped '@' and byte arrays read as empty, and so does a list of more or
// fewer than one item.
QString valueAsString(QByteArrayView bytes)
{
    bool isList = false;
    QStringList items = unescapedValue(bytes, isList);
    for (QString &item : items) {
        if (item.startsWith(QLatin1String("@@")))
            item.remove(0, 1);
        else if (!isList && item.startsWith(QLatin1String("@ByteArray(")) && item.endsWith(u')'))
            item = QString::fromUtf8(item.sliced(11, item.size() - 12).toLatin1());
        else if (!isList && item == QLatin1String("@Invalid()"))
            item.clear();
    }
    return items.size() == 1 ? items.first() : QString();
}

} // namespace

IniText::IniText(QByteArray bytes)
    : m_bytes(std::move(bytes))
{}

// The logical lines of the text one at a time, with the section each is in;
// nothing is kept of the lines passed, so a large file costs no more than
// its bytes.
class IniText::Cursor
{
public:
    explicit Cursor(QByteArrayView data)
        : m_data(data)
        , m_pos(data.startsWith("\xef\xbb\xbf") ? 3 : 0)
    {}

    bool next(Line &line)
    {
        if (!nextLogicalLine(m_data, m_pos, line.start, line.end, line.equals))
            return false;
        line.header = m_data[line.start] == '[';
        if (line.header)
            m_section = headerName(m_data.sliced(line.start, line.end - line.start));
        line.section = m_section;
        return true;
    }

    // The next line that is neither the given key's nor a header of its
    // section, as who it is (section and key, or a header's or a line's own
    // text) and what it says (from its '=' on).
    bool nextOther(const QString &section, const QString &key, QString &who, QByteArrayView &says)
    {
        Line line;
        while (next(line)) {
            const QByteArrayView bytes = m_data.sliced(line.start, line.end - line.start);
            if (line.header) {
                if (line.section == section)
                    continue;
                who = u'[' + line.section;
                says = {};
            } else if (line.equals < 0) {
                who.clear();
                says = bytes;
            } else {
                const QString name = unescapedName(bytes.first(line.equals - line.start).trimmed());
                if (line.section == section && name == key)
                    continue;
                who = line.section + u'\n' + name;
                says = bytes.sliced(line.equals - line.start);
            }
            return true;
        }
        return false;
    }

private:
    QByteArrayView m_data;
    qsizetype m_pos;
    QString m_section;
};

std::optional<QString> IniText::value(const QString &section, const QString &key) const
{
    // The last of duplicate keys wins, as in QSettings.
    std::optional<QString> result;
    Cursor cursor(m_bytes);
    Line line;
    while (cursor.next(line)) {
        if (line.header || line.equals < 0 || line.section != section)
            continue;
        const QByteArrayView bytes = QByteArrayView(m_bytes).sliced(line.start, line.end - line.start);
        if (unescapedName(bytes.first(line.equals - line.start).trimmed()) == key)
            result = valueAsString(bytes.sliced(line.equals - line.start + 1));
    }
    return result;
}

bool IniText::sameOtherLines(const QByteArray &edited, const QString &section, const QString &key) const
{
    Cursor before(m_bytes);
    Cursor after(edited);
    QString whoBefore, whoAfter;
    QByteArrayView saysBefore, saysAfter;
    for (;;) {
        const bool more = before.nextOther(section, key, whoBefore, saysBefore);
        if (more != after.nextOther(section, key, whoAfter, saysAfter))
            return false;
        if (!more)
            return true;
        if (whoBefore != whoAfter || saysBefore != saysAfter)
            return false;
    }
}

bool IniText::setValue(const QString &section, const QString &key, const QString &value)
{
    const qsizetype firstBreak = m_bytes.indexOf('\n');
    const QByteArray eol = firstBreak > 0 && m_bytes.at(firstBreak - 1) == '\r' ? "\r\n" : "\n";
    const QByteArray keyLine = escapedName(key) + '=' + escapedValue(value);
    // Past the line break that ends the logical line, and the comment before it.
    const auto afterLine = [this](qsizetype at) {
        while (at < m_bytes.size() && !isLineBreak(m_bytes.at(at)))
            ++at;
        if (at < m_bytes.size() && m_bytes.at(at) == '\r')
            ++at;
        if (at < m_bytes.size() && m_bytes.at(at) == '\n')
            ++at;
        return at;
    };
    const auto endsWithBreak = [this](qsizetype at) { return at == 0 || isLineBreak(m_bytes.at(at - 1)); };
    // The text with the bytes from..to replaced, built in one piece.
    const auto spliced = [this](qsizetype from, qsizetype to, const QByteArray &with) {
        QByteArray edited;
        edited.reserve(m_bytes.size() - (to - from) + with.size());
        edited.append(QByteArrayView(m_bytes).first(from));
        edited.append(with);
        edited.append(QByteArrayView(m_bytes).sliced(to));
        return edited;
    };
    const auto insertedAt = [&](qsizetype at) {
        return spliced(at, at, (endsWithBreak(at) ? QByteArray() : eol) + keyLine + eol);
    };

    // In one pass: the key's last line, the section's last header and the
    // last line of the run of lines under that header.
    std::optional<Line> own, header, lastInSection;
    {
        Cursor cursor(m_bytes);
        Line line;
        bool inSection = false;
        while (cursor.next(line)) {
            if (line.header) {
                inSection = line.section == section;
                if (inSection)
                    header = lastInSection = line;
            } else {
                if (inSection)
                    lastInSection = line;
                if (line.equals >= 0 && line.section == section &&
                    unescapedName(
                        QByteArrayView(m_bytes).sliced(line.start, line.equals - line.start).trimmed()) ==
                        key)
                    own = line;
            }
        }
    }

    // The edits to try, best first, made one at a time; the first that
    // reads back as meant wins.
    QList<std::function<QByteArray()>> candidates;
    if (own) {
        // Only the value changes; the key's own spelling, the blanks around
        // the value and a comment after it stay.
        candidates.append([&] {
            qsizetype from = own->equals + 1;
            qsizetype to = own->end;
            while (from < to && (m_bytes.at(from) == ' ' || m_bytes.at(from) == '\t'))
                ++from;
            while (to > from && (m_bytes.at(to - 1) == ' ' || m_bytes.at(to - 1) == '\t'))
                --to;
            return spliced(from, to, keyLine.sliced(keyLine.indexOf('=') + 1));
        });
    } else if (header) {
        // After the section's last line, before the next section's header.
        candidates.append([&] { return insertedAt(afterLine(lastInSection->end)); });
        // A last line that ends in a backslash would take the new line in
        // as part of its value: right after the header, then.
        if (lastInSection->start != header->start)
            candidates.append([&] { return insertedAt(afterLine(header->end)); });
    } else {
        candidates.append([&] {
            QByteArray added;
            if (!endsWithBreak(m_bytes.size()))
                added += eol;
            if (!m_bytes.isEmpty())
                added += eol;
            QByteArray name = escapedName(section);
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                name.prepend('%');
            added += '[' + name + ']' + eol + keyLine + eol;
            return spliced(m_bytes.size(), m_bytes.size(), added);
        });
    }

    // The edit must mean exactly what it says for QSettings' reader.
    for (const auto &candidate : std::as_const(candidates)) {
        QByteArray edited = candidate();
        if (IniText(edited).value(section, key) == value && sameOtherLines(edited, section, key)) {
            m_bytes = std::move(edited);
            return true;
        }
    }
    return false;
}
