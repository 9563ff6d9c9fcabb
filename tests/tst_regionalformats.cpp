/*
 * Qt Test cases for RegionalFormats, which turns dates, times and integers into text for a QLocale
 * and reads numbers back. Each data slot fills a table that its test reads row by row through
 * QFETCH. Fixed expectations cover chosen locales; then a sweep over every locale Qt knows takes
 * each produced text apart. That sweep checks for ASCII digits only, no direction marks, a bare
 * hours-minutes-seconds time plus the AM/PM marker, and a date with its four-digit year. Further
 * slots check the format strings themselves, IntegerText, and Number parsing of blanks, words and
 * empty text.
 */
#include "platform/regionalformats.h"

#include <QRegularExpression>
#include <QTest>

class TestRegionalFormats : public QObject
{
    Q_OBJECT

    // A locale's own text without its direction marks.
    static QString plain(QString text)
    {
        // Matches the left-to-right mark, the right-to-left mark and the Arabic letter mark; being
        // static, the pattern is built once and shared by every call.
        static const QRegularExpression marks(QStringLiteral("[\\x{200E}\\x{200F}\\x{061C}]"));
        // text is taken by value, so remove edits only the local copy and the caller's string is
        // left as it was.
        return text.remove(marks);
    }

private Q_SLOTS:
    void dateTimeText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("expected");

        // The rows expect a value on this day to print as the time alone, with no date part, as
        // every zero date row shows.
        const QDate day(2002, 5, 16);
        const QDate zeroDate(1899, 12, 30);
        // Ends of the range the rows cover; the earliest row shows the year keeps all four digits,
        // as in 1/1/1601.
        const QDate earliest(1601, 1, 1);
        const QDate latest(9999, 12, 31);
        const QTime afternoon(15, 4, 5);
        const QTime morning(3, 15, 0);
        // With midnight the expected text is the date alone, with no time part at all.
        const QTime midnight(0, 0);

        // Texts that stored files may already hold: these stay as they are.
        QTest::newRow("en_US date and time") << "en_US" << day << afternoon << "5/16/2002 3:04:05 PM";
        QTest::newRow("en_US morning") << "en_US" << day << morning << "5/16/2002 3:15:00 AM";
        QTest::newRow("en_US midnight") << "en_US" << day << midnight << "5/16/2002";
        QTest::newRow("en_US zero date") << "en_US" << zeroDate << QTime(10, 20, 30) << "10:20:30 AM";
        QTest::newRow("en_US earliest keeps its century") << "en_US" << earliest << midnight << "1/1/1601";
        QTest::newRow("en_US latest") << "en_US" << latest << QTime(23, 59, 59) << "12/31/9999 11:59:59 PM";
        QTest::newRow("en_GB date and time") << "en_GB" << day << afternoon << "16/05/2002 15:04:05";
        QTest::newRow("en_GB morning") << "en_GB" << day << morning << "16/05/2002 03:15:00";
        QTest::newRow("en_GB midnight") << "en_GB" << day << midnight << "16/05/2002";
        QTest::newRow("en_GB zero date") << "en_GB" << zeroDate << QTime(10, 20, 30) << "10:20:30";
        QTest::newRow("en_GB earliest") << "en_GB" << earliest << midnight << "01/01/1601";
        QTest::newRow("de_DE date and time") << "de_DE" << day << afternoon << "16.05.2002 15:04:05";
        QTest::newRow("de_DE morning") << "de_DE" << day << morning << "16.05.2002 03:15:00";
        QTest::newRow("de_DE zero date") << "de_DE" << zeroDate << QTime(10, 20, 30) << "10:20:30";
        QTest::newRow("de_DE latest") << "de_DE" << latest << QTime(23, 59, 59) << "31.12.9999 23:59:59";
        QTest::newRow("fr_FR date and time") << "fr_FR" << day << afternoon << "16/05/2002 15:04:05";
        QTest::newRow("fr_FR midnight") << "fr_FR" << day << midnight << "16/05/2002";
        QTest::newRow("fr_FR zero date") << "fr_FR" << zeroDate << QTime(10, 20, 30) << "10:20:30";
        QTest::newRow("fr_FR earliest") << "fr_FR" << earliest << midnight << "01/01/1601";
        QTest::newRow("C date and time") << "C" << day << afternoon << "16 May 2002 15:04:05";
        QTest::newRow("C midnight") << "C" << day << midnight << "16 May 2002";
        QTest::newRow("C zero date") << "C" << zeroDate << QTime(10, 20, 30) << "10:20:30";
        QTest::newRow("C latest") << "C" << latest << QTime(23, 59, 59) << "31 Dec 9999 23:59:59";

        // Locales whose long time carries more than the time itself, or
        // whose digits are not ASCII.
        QTest::newRow("es_ES: no empty brackets") << "es_ES" << day << morning << "16/5/2002 3:15:00";
        QTest::newRow("zh_TW: the day period is the AM/PM marker")
            << "zh_TW" << day << morning << u"2002/5/16 上午3:15:00"_qs;
        QTest::newRow("zh_TW afternoon") << "zh_TW" << zeroDate << afternoon << u"下午3:04:05"_qs;
        QTest::newRow("ja_JP: separators of the short time")
            << "ja_JP" << day << morning << "2002/05/16 3:15:00";
        // Expects ASCII digits and the locale's morning marker after the time, with every
        // direction mark stripped out.
        QTest::newRow("ar_EG: ASCII digits, no direction marks")
            << "ar_EG" << day << morning << u"16/5/2002 3:15:00 ص"_qs;
        QTest::newRow("fa_IR: ASCII digits") << "fa_IR" << day << afternoon << "2002/5/16 15:04:05";
        // Here the afternoon marker stands before the hour, not after it as in the en_US rows.
        QTest::newRow("ko_KR: marker before the time")
            << "ko_KR" << day << afternoon << u"2002. 5. 16. 오후 3:04:05"_qs;
        QTest::newRow("bn_BD: ASCII digits") << "bn_BD" << day << afternoon << u"16/5/2002 3:04:05 PM"_qs;
    }

    void dateTimeText()
    {
        QFETCH(QString, locale);
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(QString, expected);
        // A fresh RegionalFormats is built from the locale name for each row, so nothing carries
        // over between rows.
        QCOMPARE(RegionalFormats(QLocale(locale)).DateTimeText(date, time), expected);
    }

    // Every locale that Qt knows gives texts that the main program can read:
    // ASCII digits and no direction marks; a time of hours, minutes and
    // seconds between two separators and the AM/PM marker where the locale
    // uses one, nothing else; a date with its four-digit year and no letter
    // left of its format.
    void everyLocaleGivesReadableTexts()
    {
        // Captures 1, 3 and 5 are hours, minutes and seconds; 2 and 4 are one character that is
        // neither a word character nor a blank, so ':' or '.' pass but a letter or a space does
        // not.
        const QRegularExpression bareTime(
            QStringLiteral("^(\\d{1,2})([^\\w\\s])(\\d{2})([^\\w\\s])(\\d{2})$"));
        // Single-quoted literals in a Qt format string; they are removed so their letters are not
        // taken for format fields.
        const QRegularExpression quotedText(QStringLiteral("'[^']*'"));
        const QDate day(2002, 5, 16);
        const auto locales =
            QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        // Guards against an empty or tiny locale list, which would let the loop below pass without
        // testing anything.
        QVERIFY(locales.size() > 500);
        for (const QLocale &locale : locales) {
            const RegionalFormats formats(locale);
            // The long time's fields, without its quoted words.
            const QString longTime = locale.timeFormat(QLocale::LongFormat).remove(quotedText);
            // A locale counts as twelve-hour when its long time keeps an 'a'/'A' or 'B' field
            // outside quotes; a format with 'AP' gives true, 'HH:mm:ss' gives false.
            const bool twelveHours = longTime.contains(QLatin1Char('a'), Qt::CaseInsensitive) ||
                                     longTime.contains(QLatin1Char('B'));
            // One morning and one afternoon time, so both markers and the fold from 15 to 3 are
            // exercised.
            for (const QTime &time : {QTime(3, 15, 0), QTime(15, 4, 5)}) {
                const QString text = formats.DateTimeText(day, time);
                const QString context = locale.name() + QStringLiteral(": ") + text;
                for (const char32_t c : text.toUcs4()) {
                    // Any digit must be ASCII; a digit at or above 0x80 fails, and the message
                    // names the locale and its text.
                    QVERIFY2(!QChar::isDigit(c) || c < 0x80, qPrintable(context));
                    // Also rejects the three direction marks, noncharacters, and the embedding and
                    // isolate controls, found by their bidi class.
                    QVERIFY2(!QChar::isNonCharacter(c) && c != 0x200E && c != 0x200F && c != 0x061C &&
                                 QChar::direction(c) != QChar::DirLRE &&
                                 QChar::direction(c) != QChar::DirRLE &&
                                 QChar::direction(c) != QChar::DirLRI && QChar::direction(c) != QChar::DirRLI,
                             qPrintable(context));
                }

                // On the zero date the text is the time alone; the next checks take it apart, and
                // it must also end the full text.
                const QString timeText = formats.DateTimeText(QDate(1899, 12, 30), time);
                const bool afternoon = time.hour() >= 12;
                const QString marker = afternoon ? locale.pmText() : locale.amText();
                QString bare = timeText;
                if (twelveHours) {
                    // Compared without case and after plain, since the marker from amText or
                    // pmText may carry direction marks that DateTimeText leaves out.
                    QVERIFY2(bare.contains(plain(marker), Qt::CaseInsensitive), qPrintable(context));
                    // Once the marker is removed, what remains must be the bare time.
                    bare.remove(plain(marker), Qt::CaseInsensitive);
                }
                const auto match = bareTime.match(bare.trimmed());
                QVERIFY2(match.hasMatch(), qPrintable(context));
                const int hour = match.captured(1).toInt();
                // In a twelve-hour locale 15:04:05 must read hour 3, not 15; 3:15:00 reads 3
                // either way.
                QCOMPARE(hour, twelveHours && afternoon ? time.hour() - 12 : time.hour());
                QCOMPARE(match.captured(3).toInt(), time.minute());
                QCOMPARE(match.captured(5).toInt(), time.second());
                // The full text must end with the time alone, so the date can be cut off its
                // front.
                QVERIFY2(text.endsWith(timeText), qPrintable(context));

                // For example '5/16/2002 3:15:00 AM' minus '3:15:00 AM' leaves '5/16/2002' once
                // trimmed.
                QString dateText = text.chopped(timeText.size()).trimmed();
                QVERIFY2(dateText.contains(QLatin1String("2002")), qPrintable(context));
                // The date may spell out the month; removing May's long and short names leaves
                // only digits, separators and other words to check.
                for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat})
                    dateText.remove(plain(locale.monthName(5, format)));
                // Any ASCII letter still left would be a format letter that was never replaced.
                for (const QChar c : dateText)
                    QVERIFY2(!(c.unicode() < 0x80 && c.isLetter()), qPrintable(context));
            }
        }
    }

    void formatsCarryNoTimeZoneAndFourDigitYears_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char *name : {"en_US", "en_GB", "de_DE", "fr_FR", "ja_JP", "C"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void formatsCarryNoTimeZoneAndFourDigitYears()
    {
        QFETCH(QString, locale);
        const RegionalFormats formats{QLocale(locale)};
        // 't' is Qt's time-zone field, so the long time format must not hold it.
        QVERIFY2(!formats.longTimeFormat().contains(QLatin1Char('t')), qPrintable(formats.longTimeFormat()));
        QVERIFY2(formats.shortDateFormat().contains(QLatin1String("yyyy")),
                 qPrintable(formats.shortDateFormat()));
        // Five y's would also contain 'yyyy', so this check rules out a year field longer than
        // four.
        QVERIFY(!formats.shortDateFormat().contains(QLatin1String("yyyyy")));
    }

    void integerText_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << qint64(0) << "0";
        QTest::newRow("checked") << qint64(1) << "1";
        QTest::newRow("no entry") << qint64(-1) << "-1";
        // No grouping separator may appear: 12345 stays '12345', not '12,345'.
        QTest::newRow("large, no grouping") << qint64(12345) << "12345";
    }

    void integerText()
    {
        QFETCH(qint64, value);
        QFETCH(QString, expected);
        // IntegerText is static and takes no locale, so each row expects the same text whatever
        // the locale.
        QCOMPARE(RegionalFormats::IntegerText(value), expected);
    }

    void number_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        QTest::newRow("one") << "en_US"
                             << "1" << true << 1.0;
        // Blanks around the digits are accepted.
        QTest::newRow("blanks around") << "en_US"
                                       << " 1 " << true << 1.0;
        QTest::newRow("decimal point") << "en_US"
                                       << "1.0" << true << 1.0;
        // de_DE reads ',' as its decimal separator, so '1,5' is 1.5.
        QTest::newRow("decimal comma") << "de_DE"
                                       << "1,5" << true << 1.5;
        QTest::newRow("zero") << "de_DE"
                              << "0" << true << 0.0;
        // A word and an empty text give an empty optional, not 0, so they can be told apart from a
        // real zero.
        QTest::newRow("word") << "en_US"
                              << "yes" << false << 0.0;
        QTest::newRow("empty") << "en_US"
                               << "" << false << 0.0;
    }

    void number()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        const auto parsed = RegionalFormats(QLocale(locale)).Number(text);
        QCOMPARE(parsed.has_value(), isNumber);
        // The value is compared only when a number is expected, because dereferencing an empty
        // optional is undefined.
        if (isNumber)
            QCOMPARE(*parsed, value);
    }
};

// No widgets are involved, so a QCoreApplication is enough to run the tests.
QTEST_GUILESS_MAIN(TestRegionalFormats)
#include "tst_regionalformats.moc"
