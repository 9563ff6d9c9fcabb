#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <optional>

// Conversions between values and their text under the user's regional
// settings, as the classic platform's default conversions make them.
class RegionalFormats
{
public:
    explicit RegionalFormats(QLocale locale = QLocale::system());

    static QString IntegerText(qint64 value);

    // Short date, a blank, long time, as the main program parses them back.
    // Midnight leaves the time out and the day 30 December 1899 (the zero
    // date) leaves the date out.  The year is always written with four
    // digits, so that no picker date loses its century.  The time is hours,
    // minutes and seconds with the locale's separators and AM/PM marker, and
    // nothing else: no time zone, no words.  Digits are ASCII, and the
    // locale's direction marks are left out.
    QString DateTimeText(const QDate &date, const QTime &time) const;

    // A number from its text, or nothing when the text is not a number.
    std::optional<double> Number(const QString &text) const;

    QString shortDateFormat() const { return m_dateFormat; }
    QString longTimeFormat() const { return m_timeFormat; }

private:
    QLocale m_locale;
    QString m_dateFormat;
    QString m_timeFormat;
};
