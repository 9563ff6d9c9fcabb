/*
 * Checks RegistryStore against the Windows registry itself. Each test saves through the store,
 * then reads the raw value under HKEY_CURRENT_USER with RegGetValueW to confirm it is a REG_SZ
 * holding the exact text; some tests also read it back through GetSetting. init and cleanup delete
 * the whole test branch, so every test starts and ends with no values there.
 */
#include "platform/registrystore.h"

#include <QTest>

#include <qt_windows.h>

#include <vector>

// The store on Windows: the registry branch that the main program reads, one
// string value per key.  The tests use an application name of their own, so
// that the user's real settings stay untouched.
class TestRegistryStore : public QObject
{
    Q_OBJECT

private:
    const QString app = QStringLiteral("VantorelStoreTest");
    const QString section = QStringLiteral("UserSettings");
    // readValue and removeBranch find the store's values only if the store writes under this path
    // for app.
    const QString branch = QStringLiteral("Software\\VB and VBA Program Settings\\VantorelStoreTest");

    struct RegistryValue
    {
        // Stays REG_NONE with empty text when the value is absent.
        DWORD type = REG_NONE;
        QString text;
    };

    RegistryValue readValue(const QString &key) const
    {
        const QString subKey = branch + QLatin1Char('\\') + section;
        DWORD type = REG_NONE;
        DWORD size = 0;
        // The first call passes no buffer and asks only for the size in bytes; a missing key or
        // value returns an empty RegistryValue.
        if (RegGetValueW(HKEY_CURRENT_USER, reinterpret_cast<LPCWSTR>(subKey.utf16()),
                         reinterpret_cast<LPCWSTR>(key.utf16()), RRF_RT_ANY, &type, nullptr,
                         &size) != ERROR_SUCCESS)
            return {};
        // One extra wide character of zeros keeps the text terminated even if the stored data
        // lacks a terminator.
        std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\0');
        RegGetValueW(HKEY_CURRENT_USER, reinterpret_cast<LPCWSTR>(subKey.utf16()),
                     reinterpret_cast<LPCWSTR>(key.utf16()), RRF_RT_ANY, &type, data.data(), &size);
        // RRF_RT_ANY accepts any type, so a value that is not a string shows up in type instead of
        // making the read fail.
        return {type, QString::fromWCharArray(data.data())};
    }

    void removeBranch() const
    {
        // Deletes the branch and all its subkeys; the result is not checked, since a branch that
        // is not there is the normal starting state.
        RegDeleteTreeW(HKEY_CURRENT_USER, reinterpret_cast<LPCWSTR>(branch.utf16()));
    }

private Q_SLOTS:
    void init() { removeBranch(); }
    void cleanup() { removeBranch(); }

    void valueIsAStringUnderTheBranchWhenSaveReturns()
    {
        RegistryStore store;
        QVERIFY(store.SaveSetting(app, section, QStringLiteral("ChkTimelyScanMemorySheild"),
                                  QStringLiteral("1")));
        const RegistryValue value = readValue(QStringLiteral("ChkTimelyScanMemorySheild"));
        QCOMPARE(value.type, DWORD(REG_SZ));
        QCOMPARE(value.text, QStringLiteral("1"));
    }

    void rewriteReplacesTheValue()
    {
        RegistryStore store;
        store.SaveSetting(app, section, QStringLiteral("Time"), QStringLiteral("5/16/2002"));
        // A second save to the same key must overwrite the value, not add another.
        store.SaveSetting(app, section, QStringLiteral("Time"), QStringLiteral("Null"));
        QCOMPARE(readValue(QStringLiteral("Time")).text, QStringLiteral("Null"));
        QCOMPARE(store.GetSetting(app, section, QStringLiteral("Time"), QStringLiteral("0")),
                 QStringLiteral("Null"));
    }

    // The writes of an answers file, in one call: every value a string, a
    // key given twice holding its last text, values already there replaced.
    void batchWritesEveryValue()
    {
        RegistryStore store;
        QVERIFY(store.SaveSetting(app, section, QStringLiteral("Day"), QStringLiteral("3")));
        // The repeated 'Time' entry must end up holding its last text, 'Null'.
        QVERIFY(store.SaveSettings(app, section,
                                   {{QStringLiteral("chkAutomaticScanYesOrNo"), QStringLiteral("1")},
                                    {QStringLiteral("Day"), QStringLiteral("8")},
                                    {QStringLiteral("Time"), QStringLiteral("5/16/2002 11:59:00 PM")},
                                    {QStringLiteral("Time"), QStringLiteral("Null")}}));
        // A batch that succeeded reports no refusal.
        QCOMPARE(store.LastRefusal(), SettingsStore::Refusal::None);
        QCOMPARE(readValue(QStringLiteral("chkAutomaticScanYesOrNo")).type, DWORD(REG_SZ));
        QCOMPARE(readValue(QStringLiteral("chkAutomaticScanYesOrNo")).text, QStringLiteral("1"));
        QCOMPARE(readValue(QStringLiteral("Day")).text, QStringLiteral("8"));
        QCOMPARE(readValue(QStringLiteral("Time")).text, QStringLiteral("Null"));
    }

    void missingKeyGivesTheDefault()
    {
        // init removed the branch, so the key cannot exist and the default comes back.
        QCOMPARE(RegistryStore().GetSetting(app, section, QStringLiteral("chkAutomaticScanYesOrNo"),
                                            QStringLiteral("0")),
                 QStringLiteral("0"));
    }

    void valuesComeBackUnchanged_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("date and time") << "5/16/2002 3:04:05 PM";
        QTest::newRow("dotted date") << "16.05.2002";
        QTest::newRow("comma") << "16,05,2002";
        QTest::newRow("leading blank") << " 1";
        // Cyrillic text checks that values pass through as UTF-16 and not through the ANSI code
        // page.
        QTest::newRow("outside the ANSI code page") << "16 мая 2002";
    }

    void valuesComeBackUnchanged()
    {
        QFETCH(QString, value);
        RegistryStore().SaveSetting(app, section, QStringLiteral("Date"), value);
        const RegistryValue stored = readValue(QStringLiteral("Date"));
        QCOMPARE(stored.type, DWORD(REG_SZ));
        QCOMPARE(stored.text, value);
        // A null default makes sure that only the stored value can compare equal.
        QCOMPARE(RegistryStore().GetSetting(app, section, QStringLiteral("Date"), QString()), value);
    }
};

QTEST_GUILESS_MAIN(TestRegistryStore)
#include "tst_registrystore.moc"
