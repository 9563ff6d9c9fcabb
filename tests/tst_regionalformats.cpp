#include "platform/regionalformats.h"

#include <QTest>

class TestRegionalFormats : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dateTimeText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("expected");

        const QDateTime afternoon(QDate(2002, 5, 16), QTime(15, 4, 5));
        const QDateTime midnight(QDate(2002, 5, 16), QTime(0, 0));
        const QDateTime zeroDate(QDate(1899, 12, 30), QTime(10, 20, 30));
        const QDateTime earliest(QDate(1601, 1, 1), QTime(0, 0));
        const QDateTime latest(QDate(9999, 12, 31), QTime(23, 59, 59));

        QTest::newRow("en_US date and time") << "en_US" << afternoon << "5/16/2002 3:04:05 PM";
        QTest::newRow("en_US midnight") << "en_US" << midnight << "5/16/2002";
        QTest::newRow("en_US zero date") << "en_US" << zeroDate << "10:20:30 AM";
        QTest::newRow("en_US earliest keeps its century") << "en_US" << earliest << "1/1/1601";
        QTest::newRow("en_US latest") << "en_US" << latest << "12/31/9999 11:59:59 PM";
        QTest::newRow("en_GB date and time") << "en_GB" << afternoon << "16/05/2002 15:04:05";
        QTest::newRow("en_GB midnight") << "en_GB" << midnight << "16/05/2002";
        QTest::newRow("en_GB earliest") << "en_GB" << earliest << "01/01/1601";
        QTest::newRow("de_DE date and time") << "de_DE" << afternoon << "16.05.2002 15:04:05";
        QTest::newRow("de_DE zero date") << "de_DE" << zeroDate << "10:20:30";
        QTest::newRow("de_DE latest") << "de_DE" << latest << "31.12.9999 23:59:59";
    }

    void dateTimeText()
    {
        QFETCH(QString, locale);
        QFETCH(QDateTime, value);
        QFETCH(QString, expected);
        QCOMPARE(RegionalFormats(QLocale(locale)).DateTimeText(value), expected);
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
        QVERIFY2(!formats.longTimeFormat().contains(QLatin1Char('t')), qPrintable(formats.longTimeFormat()));
        QVERIFY2(formats.shortDateFormat().contains(QLatin1String("yyyy")),
                 qPrintable(formats.shortDateFormat()));
        QVERIFY(!formats.shortDateFormat().contains(QLatin1String("yyyyy")));
    }

    void integerText_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << qint64(0) << "0";
        QTest::newRow("checked") << qint64(1) << "1";
        QTest::newRow("no entry") << qint64(-1) << "-1";
        QTest::newRow("large, no grouping") << qint64(12345) << "12345";
    }

    void integerText()
    {
        QFETCH(qint64, value);
        QFETCH(QString, expected);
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
        QTest::newRow("blanks around") << "en_US"
                                       << " 1 " << true << 1.0;
        QTest::newRow("decimal point") << "en_US"
                                       << "1.0" << true << 1.0;
        QTest::newRow("decimal comma") << "de_DE"
                                       << "1,5" << true << 1.5;
        QTest::newRow("zero") << "de_DE"
                              << "0" << true << 0.0;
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
        if (isNumber)
            QCOMPARE(*parsed, value);
    }
};

QTEST_GUILESS_MAIN(TestRegionalFormats)
#include "tst_regionalformats.moc"
