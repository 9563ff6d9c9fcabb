/*
 * Checks that QSettingsStore keeps each application's settings in an INI file at
 * root/<app>/<app>.ini under the given root, and that it reads and writes them through that file.
 * Each test gets a fresh temporary root from init, so no file carries over between tests. Several
 * tests read the file straight from disk, or through a separate QSettings or a second store, so a
 * value held only in memory would not pass.
 */
#include "platform/qsettingsstore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestSettingsStore : public QObject
{
    Q_OBJECT

private:
    // Replaced in init before every test; the previous folder and its files go when the old one is
    // released.
    std::unique_ptr<QTemporaryDir> root;
    const QString app = QStringLiteral("Vantorel");
    const QString section = QStringLiteral("UserSettings");

    // The path the store is expected to use; the first test compares it with the store's own
    // iniPath before the other tests rely on it.
    QString iniPath() const { return root->path() + QStringLiteral("/Vantorel/Vantorel.ini"); }

    QByteArray fileText() const
    {
        QFile file(iniPath());
        // A missing or unreadable file reads as empty, so the contains checks then fail and print
        // an empty text.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void init() { root = std::make_unique<QTemporaryDir>(); }

    void valueIsOnDiskWhenSaveReturns()
    {
        QSettingsStore store(root->path());
        QCOMPARE(store.iniPath(app), iniPath());
        QVERIFY(store.SaveSetting(app, section, QStringLiteral("ChkTimelyScanMemorySheild"),
                                  QStringLiteral("1")));
        // Read without the store, so the value must already be written out when SaveSetting
        // returns.
        const QByteArray text = fileText();
        QVERIFY2(text.contains("[UserSettings]"), text.constData());
        QVERIFY2(text.contains("ChkTimelyScanMemorySheild=1"), text.constData());
    }

    void rewriteReplacesTheValue()
    {
        QSettingsStore store(root->path());
        store.SaveSetting(app, section, QStringLiteral("Time"), QStringLiteral("5/16/2002"));
        store.SaveSetting(app, section, QStringLiteral("Time"), QStringLiteral("Null"));
        QCOMPARE(store.GetSetting(app, section, QStringLiteral("Time"), QStringLiteral("0")),
                 QStringLiteral("Null"));
        // The second save overwrites the key in place, so exactly one Time= line remains.
        QCOMPARE(fileText().count("Time="), 1);
    }

    void missingKeyGivesTheDefault()
    {
        QSettingsStore store(root->path());
        QCOMPARE(
            store.GetSetting(app, section, QStringLiteral("chkAutomaticScanYesOrNo"), QStringLiteral("0")),
            QStringLiteral("0"));
        // Reading a missing key must not create the file.
        QVERIFY(!QFile::exists(iniPath()));
    }

    void valuesWithBlanksAndSeparatorsComeBackUnchanged_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("date and time") << "5/16/2002 3:04:05 PM";
        QTest::newRow("dotted date") << "16.05.2002";
        QTest::newRow("comma") << "16,05,2002";
        QTest::newRow("leading blank") << " 1";
    }

    void valuesWithBlanksAndSeparatorsComeBackUnchanged()
    {
        QFETCH(QString, value);
        // Written by one store and read by a fresh one, so separators and the leading blank must
        // survive the trip through the file text.
        QSettingsStore(root->path()).SaveSetting(app, section, QStringLiteral("Date"), value);
        QCOMPARE(QSettingsStore(root->path()).GetSetting(app, section, QStringLiteral("Date"), QString()),
                 value);
    }

    void foreignKeysAndSectionsSurvive()
    {
        QDir().mkpath(root->path() + QStringLiteral("/Vantorel"));
        {
            QFile file(iniPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[MainProgram]\nLastScan=2026-12-01\n\n[UserSettings]\nDay=3\nLanguage=English\n");
        }
        QSettingsStore store(root->path());
        QVERIFY(store.SaveSetting(app, section, QStringLiteral("Day"), QStringLiteral("7")));

        // An independent reader confirms that the rewrite kept both foreign entries and changed
        // only Day.
        QSettings check(iniPath(), QSettings::IniFormat);
        QCOMPARE(check.value(QStringLiteral("MainProgram/LastScan")).toString(),
                 QStringLiteral("2026-12-01"));
        QCOMPARE(check.value(QStringLiteral("UserSettings/Language")).toString(), QStringLiteral("English"));
        QCOMPARE(check.value(QStringLiteral("UserSettings/Day")).toString(), QStringLiteral("7"));
    }

    void refusedWriteIsReported()
    {
        // A folder where the file should be cannot be written, even by root.
        QVERIFY(QDir().mkpath(iniPath()));
        QSettingsStore store(root->path());
        // The folder in the file's place makes the write fail, and SaveSetting must report it as
        // false.
        QVERIFY(!store.SaveSetting(app, section, QStringLiteral("Day"), QStringLiteral("7")));
        // The next write is attempted all the same, and fails the same way.
        QVERIFY(!store.SaveSetting(app, section, QStringLiteral("Time"), QStringLiteral("Null")));
    }

    void applicationNameChoosesTheFile()
    {
        QSettingsStore store(root->path());
        // The application name picks both the folder and the file name, so saving for Other leaves
        // the default file uncreated.
        store.SaveSetting(QStringLiteral("Other"), section, QStringLiteral("Day"), QStringLiteral("1"));
        QVERIFY(QFile::exists(root->path() + QStringLiteral("/Other/Other.ini")));
        QVERIFY(!QFile::exists(iniPath()));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
