// Answers files: what they write, what they refuse and how a run ends.

#include "fakehost.h"
#include "platform/desktopsingleinstance.h"
#include "platform/inifilestore.h"
#include "platform/openwizards.h"
#include "platform/regionalformats.h"
#include "wizard/answersfile.h"
#include "wizard/answersrun.h"
#include "wizard/commandoptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// What a finished walk that only presses Next writes, in its order.
QStringList onlyNext()
{
    // The store's write order for a walk that presses only Next: each check box as 0, no schedule
    // keys, and ShowWizardScreen=NO last.
    return {"chkIEFavSheild=0",           "chkIETrackingCookieShiled=0",
            "chkIEHijackSheild=0",        "ChkTimelyScanMemorySheild=0",
            "chkSpyInstallationSheild=0", "chkWindowsMessagingService=0",
            "chkHostFileSheild=0",        "chkStartupGaurd=0",
            "chkAutomaticUpdate=0",       "chkRunAtStartup=0",
            "chkDisableSplashScreen=0",   "chkVeiwNews=0",
            "chkAutomaticScanYesOrNo=0",  "ShowWizardScreen=NO"};
}

// onlyNext() with some values changed and the schedule's keys before the last.
QStringList walkWrites(const QStringList &changed, const QStringList &schedule = {})
{
    // e.g. walkWrites({"chkRunAtStartup=1"}, {"Day=0"}) turns chkRunAtStartup=0 into
    // chkRunAtStartup=1, drops the closing ShowWizardScreen=NO, appends Day=0 and puts
    // ShowWizardScreen=NO back at the end.
    QStringList writes = onlyNext();
    for (const QString &change : changed) {
        // The key keeps its '=', so a change matches only its own key and not another key that
        // merely begins with the same letters.
        const QString key = change.section(QLatin1Char('='), 0, 0) + QLatin1Char('=');
        for (QString &write : writes) {
            if (write.startsWith(key))
                write = change;
        }
    }
    writes.remove(writes.size() - 1);
    return writes + schedule + QStringList{"ShowWizardScreen=NO"};
}

// The last error line of every run that refuses the file.
const QString Nothing = QStringLiteral("VantorelWizard: nothing was written.");

} // namespace

class TestAnswers : public QObject
{
    Q_OBJECT

private:
    // Shared by every test; each row rewrites its own file in it.
    QTemporaryDir dir;
    // The expected dates in the store are in this locale's day/month/year order.
    const RegionalFormats british{QLocale(QLocale::English, QLocale::UnitedKingdom)};

    struct Outcome
    {
        int code;
        QStringList out;
        QStringList err;
    };

    Outcome run(FakeHost &host, SettingsStore &store, const QString &file, bool start = true,
                bool wizardOpen = false)
    {
        Outcome outcome{0, {}, {}};
        // AnswersRun gets the store, the host, the formats, a question answered with wizardOpen,
        // and two sinks that collect output and error lines into outcome.
        AnswersRun answers({store, host, british, [wizardOpen] { return wizardOpen; },
                            [&outcome](const QString &line) { outcome.out.append(line); },
                            [&outcome](const QString &line) { outcome.err.append(line); }});
        // Run's result is the exit code; start says whether the main program is started after the
        // writes.
        outcome.code = answers.Run(file, start);
        return outcome;
    }

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        // A short write is fatal, so no row runs against a truncated file.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // Each file against what reaches the store and how the run ends.  The
    // file is named "a.ini" in the messages; "@..." stands for a file of a
    // kind that text cannot make.
    void applyFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QStringList>("errors");

        const QStringList none;
        // An empty file takes every default and writes exactly what a walk pressing only Next
        // writes.
        QTest::newRow("empty: a walk pressing only Next") << QByteArray() << 0 << onlyNext() << none;
        // Keys match in any case and after leading spaces, ";" and "#" start comments, and the
        // section name matches in any case; ViewNewsAtStartup = no equals the default, so only two
        // boxes change.
        QTest::newRow("shields, any case, comments, a section")
            << QByteArray("; for the office\n[answers]\n  internetexplorerfavoritesshield = YES\n"
                          "# the host file too\nHostFileShield=yes\nViewNewsAtStartup = no\n")
            << 0 << walkWrites({"chkIEFavSheild=1", "chkHostFileSheild=1"}) << none;
        // All twelve yes-or-no keys at yes; the scan box stays 0 because AutomaticScan is absent,
        // and no schedule keys appear.
        QTest::newRow("every box checked")
            << QByteArray(
                   "InternetExplorerFavoritesShield=yes\nInternetExplorerTrackingCookieShield=yes\n"
                   "InternetExplorerHijackShield=yes\nMemoryShield=yes\nSpyInstallationShield=yes\n"
                   "WindowsMessagingService=yes\nHostFileShield=yes\nStartupShield=yes\n"
                   "AutomaticUpdate=yes\nRunAtStartup=yes\nDisableSplashScreen=yes\nViewNewsAtStartup=yes\n")
            << 0
            << walkWrites({"chkIEFavSheild=1", "chkIETrackingCookieShiled=1", "chkIEHijackSheild=1",
                           "ChkTimelyScanMemorySheild=1", "chkSpyInstallationSheild=1",
                           "chkWindowsMessagingService=1", "chkHostFileSheild=1", "chkStartupGaurd=1",
                           "chkAutomaticUpdate=1", "chkRunAtStartup=1", "chkDisableSplashScreen=1",
                           "chkVeiwNews=1"})
            << none;
        // Scan on alone still writes the schedule: Day=0 for Monday, the time picker's starting
        // value with no time part, and Date=Null for a schedule that is not Dated.
        QTest::newRow("scan on, nothing else: Monday and the time picker as it starts")
            << QByteArray("AutomaticScan = yes\n") << 0
            << walkWrites({"chkAutomaticScanYesOrNo=1"}, {"Day=0", "Time=16/05/2002", "Date=Null"}) << none;
        // Days count from Monday as 0, so Friday is 4; the time is written onto the picker's own
        // date.
        QTest::newRow("weekly, a time with seconds")
            << QByteArray("AutomaticScan = yes\nDay = friday\nTime = 07:30:15\n") << 0
            << walkWrites({"chkAutomaticScanYesOrNo=1"}, {"Day=4", "Time=16/05/2002 07:30:15", "Date=Null"})
            << none;
        // EveryDay is 7, and midnight leaves the picker's date with no time part, the same text as
        // the default.
        QTest::newRow("every day at midnight: the time is the date alone")
            << QByteArray("AutomaticScan = yes\nDay = EveryDay\nTime = 00:00\n") << 0
            << walkWrites({"chkAutomaticScanYesOrNo=1"}, {"Day=7", "Time=16/05/2002", "Date=Null"}) << none;
        // An emptied Time is written as Null.
        QTest::newRow("weekly with the time emptied")
            << QByteArray("AutomaticScan = yes\nDay = Sunday\nTime =\n") << 0
            << walkWrites({"chkAutomaticScanYesOrNo=1"}, {"Day=6", "Time=Null", "Date=Null"}) << none;
        // A date outside the pickers' range refuses the whole file: exit 1 and no writes.
        QTest::newRow("a year before the pickers' range")
            << QByteArray("AutomaticScan = yes\nDay = Dated\nDate = 0999-01-01\nTime = 12:00\n") << 1 << none
            << QStringList{"a.ini:3: Date: 0999-01-01 is outside the dates the wizard takes, 1601-01-01 to "
                           "9999-12-31"};
        // Dated is 8, its Date is written in day/month/year order, and a time without seconds
        // gains ":00".
        QTest::newRow("dated") << QByteArray(
                                      "AutomaticScan = yes\nDay = Dated\nDate = 2031-12-24\nTime = 23:59\n")
                               << 0
                               << walkWrites({"chkAutomaticScanYesOrNo=1"},
                                             {"Day=8", "Time=16/05/2002 23:59:00", "Date=24/12/2031"})
                               << none;
        // A leap day in a leap year passes the calendar check.
        QTest::newRow("a leap day")
            << QByteArray("AutomaticScan = yes\nDay = Dated\nDate = 2028-02-29\nTime = 01:02:03\n") << 0
            << walkWrites({"chkAutomaticScanYesOrNo=1"},
                          {"Day=8", "Time=16/05/2002 01:02:03", "Date=29/02/2028"})
            << none;
        // AutomaticScan = no still writes the schedule given, while the scan box stays 0.
        QTest::newRow("scan off with a schedule: set, then switched off")
            << QByteArray("AutomaticScan = no\nDay = Thursday\nTime = 06:00\n") << 0
            << walkWrites({}, {"Day=3", "Time=16/05/2002 06:00:00", "Date=Null"}) << none;
        // A leading byte-order mark and the CR before each LF are ignored, and "[Answers]" is the
        // one section accepted.
        QTest::newRow("byte-order mark and CRLF lines")
            << QByteArray(
                   "\xEF\xBB\xBF[Answers]\r\nRunAtStartup = yes\r\nAutomaticScan = yes\r\nDay = Monday\r\n")
            << 0
            << walkWrites({"chkRunAtStartup=1", "chkAutomaticScanYesOrNo=1"},
                          {"Day=0", "Time=16/05/2002", "Date=Null"})
            << none;

        // Every bad line is reported with its line number, rather than stopping at the first; an
        // empty value is not yes or no either.
        QTest::newRow("every kind of wrong value, each on its own line")
            << QByteArray("RunAtStartup = maybe\nAutomaticScan = 1\nDay = Funday\nDate = 2026-02-30\n"
                          "Time = 24:00\nStartupShield =\n")
            << 1 << none
            << QStringList{"a.ini:1: RunAtStartup: \"maybe\" is not yes or no",
                           "a.ini:2: AutomaticScan: \"1\" is not yes or no",
                           "a.ini:3: Day: \"Funday\" is not a day: Monday to Sunday, EveryDay or Dated",
                           "a.ini:4: Date: 2026-02-30 is a day that does not exist",
                           "a.ini:5: Time: 24:00 is out of range: 00:00:00 to 23:59:59, on the 24-hour clock",
                           "a.ini:6: StartupShield: \"\" is not yes or no"};
        // Dates must be YYYY-MM-DD and hours two digits; a wrong shape draws its own message,
        // apart from values out of range.
        QTest::newRow("shapes of dates and times")
            << QByteArray("AutomaticScan = yes\nDay = Dated\nDate = 24.12.2031\nTime = 7:30\n") << 1 << none
            << QStringList{"a.ini:3: Date: \"24.12.2031\" is not a date as YYYY-MM-DD",
                           "a.ini:4: Time: \"7:30\" is not a time as HH:MM or HH:MM:SS"};
        // Each field needs its exact number of digits, and digits other than ASCII ones are
        // refused; the message quotes the value as written.
        QTest::newRow("regional digits, fields of the wrong length")
            << QByteArray("AutomaticScan = yes\nDay = Dated\nDate = 2031-1-011\nTime = \xD9\xA1\xD9\xA2:30\n")
            << 1 << QStringList()
            << QStringList{
                   "a.ini:3: Date: \"2031-1-011\" is not a date as YYYY-MM-DD",
                   QStringLiteral("a.ini:4: Time: \"\u0661\u0662:30\" is not a time as HH:MM or HH:MM:SS")};
        QTest::newRow("seconds of one digit")
            << QByteArray("Time = 12:30:5\n") << 1 << QStringList()
            << QStringList{"a.ini:1: Time: \"12:30:5\" is not a time as HH:MM or "
                           "HH:MM:SS"};
        // 12:60 has the HH:MM shape, so it is reported as out of range and not as a wrong shape.
        QTest::newRow("minutes out of range")
            << QByteArray("Time = 12:60\n") << 1 << none
            << QStringList{"a.ini:1: Time: 12:60 is out of range: 00:00:00 to "
                           "23:59:59, on the 24-hour clock"};
        // The store's own names such as chkRunAtStartup are not keys, a repeat is found regardless
        // of case and points back to its first line, and that first RunAtStartup line draws no
        // error itself.
        QTest::newRow("unknown key, a settings name, twice, no equals, another section")
            << QByteArray("Shields = yes\nchkRunAtStartup = 1\nRunAtStartup = yes\nrunatstartup = no\n"
                          "just words\n[UserSettings]\n")
            << 1 << none
            << QStringList{"a.ini:1: Shields: unknown key", "a.ini:2: chkRunAtStartup: unknown key",
                           "a.ini:4: runatstartup: given twice; first on line 3",
                           "a.ini:5: just words: not a \"key = value\" line",
                           "a.ini:6: [UserSettings]: unknown section; the only one is [Answers]"};
        // With no Date line, the missing date is reported on the Day line.
        QTest::newRow("dated without its date: the page's first message")
            << QByteArray("AutomaticScan = yes\nDay = Dated\n") << 1 << none
            << QStringList{"a.ini:2: Date: a Dated schedule needs a date"};
        // Emptied values are reported on their own lines, one message each.
        QTest::newRow("dated with both emptied")
            << QByteArray("AutomaticScan = yes\nDay = Dated\nDate =\nTime =\n") << 1 << none
            << QStringList{"a.ini:3: Date: a Dated schedule needs a date",
                           "a.ini:4: Time: a Dated schedule needs a time"};
        // Even with the scan off, a Dated schedule without a date is refused.
        QTest::newRow("dated, scan off, no date: the first pass is refused")
            << QByteArray("AutomaticScan = no\nDay = Dated\nTime = 10:00\n") << 1 << none
            << QStringList{"a.ini:2: Date: a Dated schedule needs a date"};
        // The missing date does not hide the bad time: both are reported.
        QTest::newRow("dated without its date, the time out of range: both told")
            << QByteArray("AutomaticScan = yes\nDay = Dated\nTime = 25:00\n") << 1 << QStringList()
            << QStringList{
                   "a.ini:2: Date: a Dated schedule needs a date",
                   "a.ini:3: Time: 25:00 is out of range: 00:00:00 to 23:59:59, on the 24-hour clock"};
        // A Date beside a weekday is refused, and the message names the Day given.
        QTest::newRow("a date for a weekday")
            << QByteArray("AutomaticScan = yes\nDay = Friday\nDate = 2031-12-24\n") << 1 << none
            << QStringList{"a.ini:3: Date: only a Dated schedule has a date; Day is Friday"};
        // A missing Day counts as Monday, and the message says it was left out.
        QTest::newRow("a date with the day left out")
            << QByteArray("AutomaticScan = yes\nDate = 2031-12-24\n") << 1 << none
            << QStringList{"a.ini:2: Date: only a Dated schedule has a date; Day is Monday (left out)"};
        // An impossible date yields only its calendar error, not a missing-date error as well.
        QTest::newRow("dated with its date off the calendar: one problem only")
            << QByteArray("AutomaticScan = yes\nDay = Dated\nDate = 2031-13-01\n") << 1 << none
            << QStringList{"a.ini:3: Date: 2031-13-01 is a day that does not exist"};
        // The explicit length 21 keeps the NUL and the newline after it, which a bare string
        // literal would cut off at the NUL.
        QTest::newRow("not text: a NUL") << QByteArray("RunAtStartup = yes\n\0\n", 21) << 1 << none
                                         << QStringList{"a.ini: is not a text file (UTF-8)"};
        // A byte that is not valid UTF-8 refuses the whole file.
        QTest::newRow("not text: Latin-1") << QByteArray("RunAtStartup = y\xE9s\n") << 1 << none
                                           << QStringList{"a.ini: is not a text file (UTF-8)"};
        // Contents starting with "@" are turned by applyFile into a missing file, a folder, a FIFO
        // or a large file.
        QTest::newRow("missing") << QByteArray("@missing") << 1 << none
                                 << QStringList{"a.ini: does not exist"};
        QTest::newRow("a folder") << QByteArray("@folder") << 1 << none
                                  << QStringList{"a.ini: is a folder, not a file"};
        QTest::newRow("a FIFO with no writer")
            << QByteArray("@fifo") << 1 << none
            << QStringList{"a.ini: is not an ordinary file (a FIFO, a device or a socket)"};
        // Anything over 1024 KB is refused by its size alone.
        QTest::newRow("16 MB") << QByteArray("@16MB") << 1 << none
                               << QStringList{
                                      "a.ini: is larger than 1024 KB; an answers file is far smaller"};
    }

    void applyFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, code);
        QFETCH(QStringList, writes);
        QFETCH(QStringList, errors);

        // One name for every row, so each row first clears whatever the last one left.
        const QString path = QStringLiteral("a.ini");
        // remove takes a file or a FIFO, rmdir an empty folder; whichever is absent does no harm.
        QFile::remove(dir.filePath(path));
        QDir(dir.path()).rmdir(path);
        if (content == "@folder") {
            QVERIFY(QDir(dir.path()).mkdir(path));
        } else if (content == "@fifo") {
            // Nothing opens the FIFO for writing, so a read from it would wait for ever; the row
            // expects the run to refuse it by its kind.
            QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(path)).constData(), 0600), 0);
        } else if (content == "@16MB") {
            // One valid line followed by 16 MB of ';', a comment character, so only the size can
            // refuse it.
            QByteArray big = "RunAtStartup = yes\n";
            big += QByteArray(16 * 1024 * 1024, ';');
            writeFile(path, big);
        } else if (content != "@missing") {
            writeFile(path, content);
        }

        QStringList log;
        FakeHost host(log);
        // Both fakes share the log.
        FakeSettingsStore store(log);
        // Relative, so that the messages name it as a user would.
        const QString previous = QDir::currentPath();
        // The working folder is process-wide, so it is restored straight after the run, before any
        // comparison can leave the function early.
        QDir::setCurrent(dir.path());
        const Outcome outcome = run(host, store, path);
        QDir::setCurrent(previous);

        // Also compared for refused files, where the expected list is empty: a wrong file writes
        // nothing at all.
        QCOMPARE(store.writes(), writes);
        QCOMPARE(outcome.code, code);
        if (code == 0) {
            QCOMPARE(outcome.err, QStringList());
            // A success starts the main program once, as run starts it by default.
            QCOMPARE(host.starts.size(), 1);
        } else {
            // Each row's errors are followed by the closing "nothing was written" line.
            QCOMPARE(outcome.err, errors + QStringList{Nothing});
            QVERIFY(host.starts.isEmpty());
        }
    }

    // A refusal part-way through leaves the store as it was: nothing of the
    // walk reaches it, and the reason is told in the wizard's own words.
    void refusedWriteWritesNothing()
    {
        const QString path =
            writeFile(QStringLiteral("refused.ini"), "RunAtStartup = yes\nAutomaticScan = yes\n");
        QStringList log;
        FakeHost host(log);
        FakeSettingsStore store(log);
        // Day comes after every check box in a walk, so the empty writes show that no box was
        // saved before the refusal.
        store.refusedKeys = {QStringLiteral("Day")};
        const Outcome outcome = run(host, store, path);
        // Exit code 2 stands for a refusal by the store.
        QCOMPARE(outcome.code, 2);
        QCOMPARE(store.writes(), QStringList());
        QVERIFY(host.starts.isEmpty());
        // The message names the fake's location and its default reason, FolderReadOnly.
        QCOMPARE(outcome.err,
                 QStringList{"VantorelWizard: Vantorel could not save your choices in "
                             "~/.config/Vantorel/Vantorel.ini: the folder is read-only. Nothing was "
                             "written."});
    }

    // The real store, where the settings file is a folder: refused for
    // every user, root too.
    void refusedByTheRealStore()
    {
        QTemporaryDir config;
        // mkpath makes the settings file's own path a folder.
        QVERIFY(QDir().mkpath(config.filePath(QStringLiteral("Vantorel/Vantorel.ini"))));
        const QString path = writeFile(QStringLiteral("real.ini"), "RunAtStartup = yes\n");
        QStringList log;
        FakeHost host(log);
        IniFileStore store(config.path());
        const Outcome outcome = run(host, store, path);
        QCOMPARE(outcome.code, 2);
        QCOMPARE(outcome.err.size(), 1);
        // Only the end is compared, since the beginning holds the temporary folder's path.
        QVERIFY2(outcome.err.first().endsWith(
                     QStringLiteral("Vantorel.ini: something other than an ordinary file is in its place. "
                                    "Nothing was written.")),
                 qPrintable(outcome.err.first()));
        // The folder is left as it was.
        QVERIFY(QFileInfo(config.filePath(QStringLiteral("Vantorel/Vantorel.ini"))).isDir());
    }

    // Keys other programs keep in the file stay, and the file is edited once.
    void realStoreKeepsOtherKeys()
    {
        QTemporaryDir config;
        QVERIFY(QDir().mkpath(config.filePath(QStringLiteral("Vantorel"))));
        QFile ini(config.filePath(QStringLiteral("Vantorel/Vantorel.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // A settings file with another section, an inline comment, an existing chkVeiwNews and a
        // key the wizard does not write.
        ini.write("[Other]\nkept = yes ; a comment\n[UserSettings]\nchkVeiwNews=1\nLastScan=today\n");
        ini.close();
        const QString path = writeFile(QStringLiteral("keep.ini"), "AutomaticScan = yes\nDay = Sunday\n");
        QStringList log;
        FakeHost host(log);
        IniFileStore store(config.path());
        // start is false, so no program is started, and the exit code is still 0.
        QCOMPARE(run(host, store, path, false).code, 0);
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // chkVeiwNews is rewritten in its place, LastScan and the other section stay byte for
        // byte, and the missing keys follow in write order, Sunday as Day=6.
        QCOMPARE(ini.readAll(),
                 QByteArray(
                     "[Other]\nkept = yes ; a comment\n[UserSettings]\nchkVeiwNews=0\nLastScan=today\n"
                     "chkIEFavSheild=0\nchkIETrackingCookieShiled=0\nchkIEHijackSheild=0\n"
                     "ChkTimelyScanMemorySheild=0\nchkSpyInstallationSheild=0\n"
                     "chkWindowsMessagingService=0\nchkHostFileSheild=0\nchkStartupGaurd=0\n"
                     "chkAutomaticUpdate=0\nchkRunAtStartup=0\nchkDisableSplashScreen=0\n"
                     "chkAutomaticScanYesOrNo=1\nDay=6\nTime=16/05/2002\nDate=Null\nShowWizardScreen=NO\n"));
    }

    void wizardOpenWritesNothing()
    {
        const QString path = writeFile(QStringLiteral("open.ini"), "RunAtStartup = yes\n");
        QStringList log;
        FakeHost host(log);
        FakeSettingsStore store(log);
        // wizardOpen makes the run stop with code 3.
        const Outcome outcome = run(host, store, path, true, true);
        QCOMPARE(outcome.code, 3);
        // No log line holds "save", so nothing reached the store.
        QVERIFY(log.filter(QStringLiteral("save")).isEmpty());
        QVERIFY(host.starts.isEmpty());
        // A single error line tells the user.
        QCOMPARE(outcome.err.size(), 1);
    }

    // The lock a wizard holds tells, without being taken from it.
    void openWizardsByTheirLock()
    {
        QTemporaryDir runtime;
        // An empty runtime folder holds no wizard.
        QVERIFY(!OpenWizards::any(runtime.path()));
        {
            // The lock's name carries the display number, as the leftover file below shows for
            // ":5".
            DesktopSingleInstance wizard(QStringLiteral("Vantorel Wizard"), runtime.path(),
                                         QStringLiteral(":5"));
            QVERIFY(wizard.Claim());
            // OpenWizards::any sees the held lock and leaves it held, as the failing second claim
            // shows.
            QVERIFY(OpenWizards::any(runtime.path()));
            // Still the wizard's: another start is turned away.
            DesktopSingleInstance second(QStringLiteral("Vantorel Wizard"), runtime.path(),
                                         QStringLiteral(":5"));
            QVERIFY(!second.Claim());
        }
        // Once the wizard goes out of scope, its lock is free again.
        QVERIFY(!OpenWizards::any(runtime.path()));
        // A lock file that nobody holds, as a wizard that was killed leaves.
        QFile leftover(runtime.filePath(QStringLiteral("VantorelWizard-5.lock")));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        // The file alone does not count; only a held lock does.
        QVERIFY(!OpenWizards::any(runtime.path()));
        // A wizard on another display, or with none, counts too.
        DesktopSingleInstance elsewhere(QStringLiteral("Vantorel Wizard"), runtime.path(), QString());
        // A wizard with no display is found too.
        QVERIFY(elsewhere.Claim());
        QVERIFY(OpenWizards::any(runtime.path()));
    }

    void startingTheMainProgram_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("startSucceeds");
        QTest::addColumn<QString>("appPath");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("starts");
        // Exit 4 when the start fails, or when no folder is known to start from, in which case
        // nothing is even tried.
        QTest::newRow("started") << true << true << "/opt/vantorel" << 0 << 1;
        QTest::newRow("--no-start") << false << true << "/opt/vantorel" << 0 << 0;
        QTest::newRow("could not be started") << true << false << "/opt/vantorel" << 4 << 1;
        QTest::newRow("folder unknown") << true << true << "" << 4 << 0;
    }

    void startingTheMainProgram()
    {
        QFETCH(bool, start);
        QFETCH(bool, startSucceeds);
        QFETCH(QString, appPath);
        QFETCH(int, code);
        QFETCH(int, starts);
        const QString path = writeFile(QStringLiteral("start.ini"), "RunAtStartup = yes\n");
        QStringList log;
        FakeHost host(log);
        host.startSucceeds = startSucceeds;
        host.appPath = appPath;
        FakeSettingsStore store(log);
        const Outcome outcome = run(host, store, path, start);
        QCOMPARE(outcome.code, code);
        QCOMPARE(host.starts.size(), starts);
        if (starts) {
            // The program is started from the fake's appPath, which is also its working folder.
            QCOMPARE(host.starts.first().file, QStringLiteral("/opt/vantorel/Vantorel.exe"));
            QCOMPARE(host.starts.first().directory, QStringLiteral("/opt/vantorel"));
            // Written first, then started.
            QVERIFY(log.indexOf(QStringLiteral("save Vantorel/UserSettings/ShowWizardScreen=NO")) <
                    log.indexOf(QStringLiteral("start /opt/vantorel/Vantorel.exe")));
        }
        // Applied in any case.
        QCOMPARE(store.value(QStringLiteral("chkRunAtStartup")), QStringLiteral("1"));
        // Exit code 4 comes with one error line; success comes with none.
        QCOMPARE(outcome.err.size(), code == 0 ? 0 : 1);
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QString>("saveAnswers");
        QTest::addColumn<QString>("log");
        QTest::addColumn<bool>("noStart");
        using M = CommandOptions::Mode;
        // No arguments means the ordinary walk through the wizard.
        QTest::newRow("none") << QStringList() << int(M::Walk) << ""
                              << ""
                              << "" << false;
        // A value is taken whole from the next argument, spaces included.
        QTest::newRow("--answers FILE --no-start")
            << QStringList{"--answers", "a b.ini", "--no-start"} << int(M::Answers) << "a b.ini"
            << ""
            << "" << true;
        // Only the first '=' separates the option from its value.
        QTest::newRow("--answers=FILE --log=FILE")
            << QStringList{"--answers=x=y.ini", "--log=l.txt"} << int(M::Answers) << "x=y.ini"
            << ""
            << "l.txt" << false;
        // Options may start with "/" and match in any case, but values keep their case.
        QTest::newRow("/answers=FILE /NO-START, the value's case kept")
            << QStringList{"/Answers=C:\\Deploy\\A.ini", "/NO-START"} << int(M::Answers)
            << "C:\\Deploy\\A.ini"
            << ""
            << "" << true;
        QTest::newRow("/answers FILE") << QStringList{"/answers", "A.ini"} << int(M::Answers) << "A.ini"
                                       << ""
                                       << "" << false;
        QTest::newRow("--save-answers") << QStringList{"--save-answers", "s.ini"} << int(M::Walk) << ""
                                        << "s.ini"
                                        << "" << false;
        // Help wins over the other options, which are still parsed.
        QTest::newRow("--help beside others")
            << QStringList{"--answers", "a", "--help"} << int(M::Help) << "a"
            << ""
            << "" << false;
        QTest::newRow("/?") << QStringList{"/?"} << int(M::Help) << ""
                            << ""
                            << "" << false;
        QTest::newRow("-h") << QStringList{"-h"} << int(M::Help) << ""
                            << ""
                            << "" << false;
        QTest::newRow("--version") << QStringList{"--version"} << int(M::Version) << ""
                                   << ""
                                   << "" << false;
        QTest::newRow("unknown") << QStringList{"--silent"} << int(M::Wrong) << ""
                                 << ""
                                 << "" << false;
        // Qt's own options are refused like any unknown one.
        QTest::newRow("a Qt option") << QStringList{"-platform", "xcb"} << int(M::Wrong) << ""
                                     << ""
                                     << "" << false;
        QTest::newRow("no value") << QStringList{"--answers"} << int(M::Wrong) << ""
                                  << ""
                                  << "" << false;
        // An empty value counts as no value.
        QTest::newRow("empty value") << QStringList{"--answers="} << int(M::Wrong) << ""
                                     << ""
                                     << "" << false;
        // A repeated option is wrong even when both values are given.
        QTest::newRow("twice") << QStringList{"--log", "a", "--log", "b"} << int(M::Wrong) << ""
                               << ""
                               << "a" << false;
        QTest::newRow("value for a switch") << QStringList{"--no-start=yes"} << int(M::Wrong) << ""
                                            << ""
                                            << "" << false;
        // --no-start needs --answers beside it.
        QTest::newRow("--no-start alone") << QStringList{"--no-start"} << int(M::Wrong) << ""
                                          << ""
                                          << "" << true;
        // --answers and --save-answers exclude each other.
        QTest::newRow("both answers options")
            << QStringList{"--answers", "a", "--save-answers", "b"} << int(M::Wrong) << "a"
            << "b"
            << "" << false;
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, mode);
        QFETCH(QString, answers);
        QFETCH(QString, saveAnswers);
        QFETCH(QString, log);
        QFETCH(bool, noStart);
        const CommandOptions options = CommandOptions::parse(arguments);
        QCOMPARE(int(options.mode), mode);
        // An error text is present exactly when the mode is Wrong.
        QCOMPARE(options.error.isEmpty(), mode != int(CommandOptions::Mode::Wrong));
        // Rows with the Wrong mode stop here, so their other columns are not compared.
        if (mode == int(CommandOptions::Mode::Wrong))
            return;
        QCOMPARE(options.answersFile, answers);
        QCOMPARE(options.saveAnswersFile, saveAnswers);
        QCOMPARE(options.logFile, log);
        QCOMPARE(options.noStart, noStart);
    }

    void helpTellsTheExitCodes()
    {
        const QString usage = CommandOptions::usage();
        // Each exit code of AnswersRun must have its line in the usage text, indented by two
        // spaces.
        for (const char *line : {"  0  the answers were applied", "  1  the answers are wrong",
                                 "  2  the settings store refused the write", "  3  a wizard is open",
                                 "  4  the answers were applied, but Vantorel could not be started"})
            QVERIFY2(usage.contains(QLatin1String(line)), line);
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestAnswers)
#include "tst_answers.moc"
