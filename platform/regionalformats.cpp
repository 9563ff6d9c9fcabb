#include "regionalformats.h"

#include <QList>

#include <algorithm>

namespace {

// Rewrites the format fields of a QLocale date-time format, leaving its
// quoted literals alone.  rewrite gets one run of a field letter and returns
// what stands in its place.
template <typename Rewrite> QString rewriteFields(const QString &format, Rewrite rewrite)
{
    QString out;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            const qsizetype close = format.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype end = close < 0 ? format.size() : close + 1;
            out += format.mid(i, end - i);
            i = end;
            continue;
        }
        qsizetype run = i;
        while (run < format.size() && format.at(run) == c)
            ++run;
        out += rewrite(c, format.mid(i, run - i));
        i = run;
    }
    return out;
}

QString fourDigitYear(const QString &shortDate)
{
    return rewriteFields(shortDate, [](QChar c, const QString &field) {
        return c == QLatin1Char('y') ? QStringLiteral("yyyy") : field;
    });
}

// One piece of a time format: a field (a run of one letter) or the literal
// text between two fields, unquoted.
struct TimePiece
{
    QChar letter; // null for a literal
    QString text;
};

QList<TimePiece> timePieces(const QString &format)
{
    QList<TimePiece> pieces;
    const auto literal = [&pieces](const QString &text) {
        if (pieces.isEmpty() || !pieces.last().letter.isNull())
            pieces.append({QChar(), QString()});
        pieces.last().text += text;
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            // A quoted literal; two quotes in a row stand for one.
            qsizetype close = i + 1;
            QString text;
            while (close < format.size()) {
                if (format.at(close) != QLatin1Char('\'')) {
                    text += format.at(close++);
                } else if (close + 1 < format.size() && format.at(close + 1) == QLatin1Char('\'')) {
                    text += QLatin1Char('\'');
                    close += 2;
                } else {
                    break;
                }
            }
            literal(close == i + 1 ? QStringLiteral("'") : text);
            i = close + 1;
            continue;
        }
        qsizetype run = i;
        while (run < format.size() && format.at(run) == c)
            ++run;
        if (c.unicode() < 0x80 && c.isLetter())
            pieces.append({c, format.mid(i, run - i)});
        else
            literal(format.mid(i, run - i));
        i = run;
    }
    return pieces;
}

bool isAmPm(QChar letter)
{
    // B, the day period, is what Qt 6.4 prints as a letter; it stands for
    // the AM/PM marker here.
    return letter == QLatin1Char('a') || letter == QLatin1Char('A') || letter == QLatin1Char('B') ||
           letter == QLatin1Char('b');
}

// The text between the fields `from` and `to` when it is a separator: no
// letter in it, something but blanks.  Empty otherwise.
QString separatorBetween(const QList<TimePiece> &pieces, QChar from, QChar to)
{
    for (qsizetype i = 0; i + 2 < pieces.size(); ++i) {
        if (pieces[i].letter.toLower() == from && pieces[i + 1].letter.isNull() &&
            pieces[i + 2].letter.toLower() == to) {
            const QString &text = pieces[i + 1].text;
            const bool hasLetter =
                std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
            if (!hasLetter && !text.trimmed().isEmpty())
                return text;
        }
    }
    return QString();
}

// The locale's long time reduced to what the main program reads back:
// hours, minutes and seconds with the locale's separators, and its AM/PM
// marker, before or after, where it uses one.  The zone, any words and the
// brackets around them are left out.  A format whose fields are not
// separated by punctuation (Japanese "H時mm分ss秒") takes its separator from
// the short time format, as the classic regional long time does.
QString longTimeForReading(const QString &longTime, const QString &shortTime)
{
    const QList<TimePiece> pieces = timePieces(longTime);
    const QList<TimePiece> shortPieces = timePieces(shortTime);
    const QChar hour(QLatin1Char('h'));
    const QChar minute(QLatin1Char('m'));
    const QChar second(QLatin1Char('s'));

    QString hourField = QStringLiteral("H");
    qsizetype hourAt = -1;
    qsizetype markerAt = -1;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (hourAt < 0 && pieces[i].letter.toLower() == hour) {
            hourAt = i;
            hourField = pieces[i].text;
        }
        if (markerAt < 0 && isAmPm(pieces[i].letter))
            markerAt = i;
    }

    QString toMinute = separatorBetween(pieces, hour, minute);
    if (toMinute.isEmpty())
        toMinute = separatorBetween(shortPieces, hour, minute);
    if (toMinute.isEmpty())
        toMinute = QStringLiteral(":");
    QString toSecond = separatorBetween(pieces, minute, second);
    if (toSecond.isEmpty())
        toSecond = toMinute;

    // The separators and the blank hold no letters; only a quote needs escaping.
    const auto quoted = [](QString text) { return text.replace(QLatin1Char('\''), QStringLiteral("''")); };
    QString format =
        hourField + quoted(toMinute) + QStringLiteral("mm") + quoted(toSecond) + QStringLiteral("ss");
    if (markerAt < 0)
        return format;

    // "AP" and "ap" are one field; B, the day period, becomes the marker.
    QString marker = pieces[markerAt].text;
    qsizetype markerEnd = markerAt;
    if (pieces[markerAt].letter.toUpper() == QLatin1Char('B'))
        marker = QStringLiteral("AP");
    else if (markerAt + 1 < pieces.size() && pieces[markerAt + 1].letter.toUpper() == QLatin1Char('P'))
        marker += pieces[++markerEnd].text;

    // The marker keeps the blank that parts it from the time, if any.
    const bool before = hourAt < 0 || markerAt < hourAt;
    const qsizetype gapAt = before ? markerEnd + 1 : markerAt - 1;
    QString gap;
    if (gapAt >= 0 && gapAt < pieces.size() && pieces[gapAt].letter.isNull()) {
        const QString &text = pieces[gapAt].text;
        gap = text.trimmed().isEmpty() ? text : QStringLiteral(" ");
    }
    return before ? marker + quoted(gap) + format : format + quoted(gap) + marker;
}

// The classic conversions write ASCII digits and no direction marks,
// whatever digits the locale draws.
QString plainDigits(const QString &text)
{
    // By code point: some scripts' digits lie beyond the first plane.
    QString out;
    out.reserve(text.size());
    for (const char32_t u : text.toUcs4()) {
        const bool directionMark = u == 0x200E || u == 0x200F || u == 0x061C ||
                                   (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
        if (directionMark)
            continue;
        if (QChar::category(u) == QChar::Number_DecimalDigit)
            out += QLatin1Char(char('0' + QChar::digitValue(u)));
        else
            out += QString::fromUcs4(&u, 1);
    }
    return out;
}

} // namespace

RegionalFormats::RegionalFormats(QLocale locale)
    : m_locale(std::move(locale))
    , m_dateFormat(fourDigitYear(m_locale.dateFormat(QLocale::ShortFormat)))
    , m_timeFormat(longTimeForReading(m_locale.timeFormat(QLocale::LongFormat),
                                      m_locale.timeFormat(QLocale::ShortFormat)))
{}

QString RegionalFormats::IntegerText(qint64 value)
{
    return QString::number(value);
}

QString RegionalFormats::DateTimeText(const QDate &date, const QTime &time) const
{
    const QString timeText = plainDigits(m_locale.toString(time, m_timeFormat));
    if (date == QDate(1899, 12, 30))
        return timeText;
    const QString dateText = plainDigits(m_locale.toString(date, m_dateFormat));
    if (time == QTime(0, 0))
        return dateText;
    return dateText + QLatin1Char(' ') + timeText;
}

std::optional<double> RegionalFormats::Number(const QString &text) const
{
    bool ok = false;
    const double value = m_locale.toDouble(text.trimmed(), &ok);
    if (ok)
        return value;
    return std::nullopt;
}
