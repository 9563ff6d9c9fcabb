#include "regionalformats.h"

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

QString withoutTimeZone(const QString &longTime)
{
    const QString dropped = rewriteFields(
        longTime, [](QChar c, const QString &field) { return c == QLatin1Char('t') ? QString() : field; });
    return dropped.trimmed();
}

} // namespace

RegionalFormats::RegionalFormats(QLocale locale)
    : m_locale(std::move(locale))
    , m_dateFormat(fourDigitYear(m_locale.dateFormat(QLocale::ShortFormat)))
    , m_timeFormat(withoutTimeZone(m_locale.timeFormat(QLocale::LongFormat)))
{}

QString RegionalFormats::IntegerText(qint64 value)
{
    return QString::number(value);
}

QString RegionalFormats::DateTimeText(const QDateTime &value) const
{
    const QDate date = value.date();
    const QTime time = value.time();
    const QString timeText = m_locale.toString(time, m_timeFormat);
    if (date == QDate(1899, 12, 30))
        return timeText;
    const QString dateText = m_locale.toString(date, m_dateFormat);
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
