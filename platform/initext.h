#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The text of an INI file, edited line by line.  Other programs share the
// file and may read it with Qt's QSettings, so a lookup sees the file as
// QSettings' reader does (its line breaks, quotes, comments, %-escaped names,
// the last of duplicate keys winning), and a change touches only the one
// line it is about: every other byte, in whatever encoding or shape, stays.
class IniText
{
public:
    explicit IniText(QByteArray bytes = {});

    const QByteArray &bytes() const { return m_bytes; }

    // The value of the key as QSettings would read it as a string; nothing
    // when the file has no such key.
    std::optional<QString> value(const QString &section, const QString &key) const;

    // Replaces the value on the key's line, or adds the key at the end of
    // its section, or adds the section at the end of the file.  Refuses
    // (returns false, text unchanged) when the edited text would not read
    // back as the new value with every other key as before, as behind an
    // unclosed quote that runs to the end of the file.
    bool setValue(const QString &section, const QString &key, const QString &value);

private:
    struct Line
    {
        qsizetype start = 0; // first byte of the logical line
        qsizetype end = 0;   // one past its last byte, before its line break
        qsizetype equals = -1;
        QString section; // the section it belongs to, or a header's own name
        bool header = false;
    };
    class Cursor;

    // Whether every line of the edited text but the key's own, and the
    // section's headers, means what it meant before.
    bool sameOtherLines(const QByteArray &edited, const QString &section, const QString &key) const;

    QByteArray m_bytes;
};
