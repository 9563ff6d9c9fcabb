#include "initext.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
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

QList<IniText::Line> IniText::lines() const
{
    QList<Line> result;
    QByteArrayView data(m_bytes);
    qsizetype pos = data.startsWith("\xef\xbb\xbf") ? 3 : 0;
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype equals = -1;
    QString section;
    while (nextLogicalLine(data, pos, start, end, equals)) {
        const QByteArrayView line = data.sliced(start, end - start);
        const bool header = line.startsWith('[');
        if (header)
            section = headerName(line);
        result.append({start, end, equals, section, header});
    }
    return result;
}

// Every logical line as (who it is, its bytes), for telling whether an edit
// left the other lines' meaning alone.
QList<std::pair<QString, QByteArray>> IniText::keyValues() const
{
    QList<std::pair<QString, QByteArray>> result;
    for (const Line &line : lines()) {
        const QByteArray bytes = m_bytes.sliced(line.start, line.end - line.start);
        if (line.header)
            result.append({u'[' + line.section, {}});
        else if (line.equals < 0)
            result.append({QString(), bytes});
        else
            result.append({line.section + u'\n' +
                               unescapedName(QByteArrayView(bytes).first(line.equals - line.start).trimmed()),
                           bytes.sliced(line.equals - line.start)});
    }
    return result;
}

std::optional<QString> IniText::value(const QString &section, const QString &key) const
{
    const QString name = section + u'\n' + key;
    std::optional<QString> result;
    for (const auto &[who, bytes] : keyValues()) {
        if (who == name)
            result = valueAsString(QByteArrayView(bytes).sliced(1));
    }
    return result;
}

bool IniText::setValue(const QString &section, const QString &key, const QString &value)
{
    const QList<Line> all = lines();
    const qsizetype firstBreak = m_bytes.indexOf('\n');
    const QByteArray eol = firstBreak > 0 && m_bytes.at(firstBreak - 1) == '\r' ? "\r\n" : "\n";
    const QByteArray keyLine = escapedName(key) + '=' + escapedValue(value);
    const auto keyOf = [this](const Line &line) {
        return unescapedName(QByteArrayView(m_bytes).sliced(line.start, line.equals - line.start).trimmed());
    };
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
    const auto endsWithBreak = [](const QByteArray &bytes, qsizetype at) {
        return at == 0 || isLineBreak(bytes.at(at - 1));
    };

    // The edits to try, best first; the first that reads back as meant wins.
    QList<QByteArray> candidates;
    const auto own = std::find_if(all.crbegin(), all.crend(), [&](const Line &line) {
        return !line.header && line.equals >= 0 && line.section == section && keyOf(line) == key;
    });
    const auto header = std::find_if(
        all.crbegin(), all.crend(), [&](const Line &line) { return line.header && line.section == section; });
    const auto insertedAt = [&](qsizetype at) {
        QByteArray edited = m_bytes;
        return edited.insert(at, (endsWithBreak(m_bytes, at) ? QByteArray() : eol) + keyLine + eol);
    };
    if (own != all.crend()) {
        // Only the value changes; the key's own spelling, the blanks around
        // the value and a comment after it stay.
        qsizetype from = own->equals + 1;
        qsizetype to = own->end;
        while (from < to && (m_bytes.at(from) == ' ' || m_bytes.at(from) == '\t'))
            ++from;
        while (to > from && (m_bytes.at(to - 1) == ' ' || m_bytes.at(to - 1) == '\t'))
            --to;
        candidates.append(
            QByteArray(m_bytes).replace(from, to - from, keyLine.sliced(keyLine.indexOf('=') + 1)));
    } else if (header != all.crend()) {
        // After the section's last line, before the next section's header.
        auto last = header.base() - 1;
        while (last + 1 != all.cend() && !(last + 1)->header)
            ++last;
        candidates.append(insertedAt(afterLine(last->end)));
        // A last line that ends in a backslash would take the new line in
        // as part of its value: right after the header, then.
        if (last != header.base() - 1)
            candidates.append(insertedAt(afterLine(header->end)));
    } else {
        QByteArray added;
        if (!endsWithBreak(m_bytes, m_bytes.size()))
            added += eol;
        if (!m_bytes.isEmpty())
            added += eol;
        QByteArray name = escapedName(section);
        if (name.compare("general", Qt::CaseInsensitive) == 0)
            name.prepend('%');
        added += '[' + name + ']' + eol + keyLine + eol;
        candidates.append(m_bytes + added);
    }

    // The edit must mean exactly what it says for QSettings' reader.
    const QString ownName = section + u'\n' + key;
    const auto others = [&ownName, &section](QList<std::pair<QString, QByteArray>> list) {
        list.removeIf(
            [&](const auto &entry) { return entry.first == ownName || entry.first == u'[' + section; });
        return list;
    };
    const auto before = others(keyValues());
    const auto edited = std::find_if(candidates.cbegin(), candidates.cend(), [&](const QByteArray &bytes) {
        const IniText after(bytes);
        return after.value(section, key) == value && others(after.keyValues()) == before;
    });
    if (edited == candidates.cend())
        return false;
    m_bytes = *edited;
    return true;
}
