// The real program with answers files: applied with no display at all, and
// saved from a walk on a real X display, then applied for another user.

#include "installedwizard.h"
#include "wizardplaces.h"
#include "xsession.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace WizardPlaces;

// What a finished walk writes with the answers of goodAnswers, on a US
// English desktop.
const QByteArray GoodSettings =
    "[UserSettings]\n"
    "chkIEFavSheild=1\nchkIETrackingCookieShiled=0\nchkIEHijackSheild=0\n"
    "ChkTimelyScanMemorySheild=0\nchkSpyInstallationSheild=1\n"
    "chkWindowsMessagingService=0\nchkHostFileSheild=0\nchkStartupGaurd=0\n"
    "chkAutomaticUpdate=0\nchkRunAtStartup=0\nchkDisableSplashScreen=0\nchkVeiwNews=0\n"
    "chkAutomaticScanYesOrNo=1\nDay=8\nTime=5/16/2002 11:59:00 PM\nDate=12/24/2031\n"
    "ShowWizardScreen=NO\n";
// The answers file that, applied with the US English locale, gives GoodSettings: Date = 2031-12-24
// comes out as Date=12/24/2031, and Time = 23:59 as the 11:59:00 PM of the Time line.
const QByteArray GoodAnswers =
    "[Answers]\nInternetExplorerFavoritesShield = yes\nSpyInstallationShield = yes\n"
    "AutomaticScan = yes\nDay = Dated\nDate = 2031-12-24\nTime = 23:59\n";

} // namespace

// Each test gets fresh temporary folders from init and loses them in cleanup; only the X session,
// started once in initTestCase, lasts through the whole run.
class TestAnswersEndToEnd : public QObject
{
    Q_OBJECT

private:
    XSession x;
    // Holds the installed program folder, the answers files, saved answers and logs.
    std::unique_ptr<QTemporaryDir> folder;
    // Serves as both XDG_CONFIG_HOME and XDG_RUNTIME_DIR, so a wizard on the display and a run
    // without one share settings and locks.
    std::unique_ptr<QTemporaryDir> config;
    std::unique_ptr<QProcess> wizard;
    // The window's top-left corner on the screen; every WizardPlaces point is added to it.
    QPoint origin;

    QString programFolder() const { return folder->path() + QStringLiteral("/Vantorel Wizard"); }
    QString settingsFile(const QString &configHome) const
    {
        return configHome + QStringLiteral("/Vantorel/Vantorel.ini");
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString install(bool standIn = true)
    {
        const QString executable = InstalledWizard::install(programFolder());
        if (standIn)
            InstalledWizard::writeStandIn(programFolder(),
                                          "{ pwd; echo \"$#\"; } >> \"$(dirname \"$0\")/ran.txt\"\n");
        return executable;
    }

    // The user's environment, on a US English desktop: its runtime folder
    // is the wizards' (their locks lie there), its settings the config
    // folder's.
    QProcessEnvironment environment(const QString &configHome) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), config->path());
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
        return env;
    }

    struct Ran
    {
        int code;
        QString out;
        QString err;
    };

    // The program with no display of any kind, as over SSH or at log-on.
    Ran runWithoutDisplay(const QStringList &arguments, const QString &configHome)
    {
        QProcessEnvironment env = environment(configHome);
        // All three are removed, so the program finds neither an X nor a Wayland display, nor a
        // platform forced on it.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        QProcess run;
        run.setProcessEnvironment(env);
        run.start(programFolder() + QStringLiteral("/VantorelWizard"), arguments);
        // A run that outlasts 20 seconds or crashes gives code -1 and empty output, which then
        // fails the comparisons that follow.
        if (!run.waitForFinished(20000) || run.exitStatus() != QProcess::NormalExit)
            return {-1, {}, {}};
        return {run.exitCode(), QString::fromLocal8Bit(run.readAllStandardOutput()),
                QString::fromLocal8Bit(run.readAllStandardError())};
    }

    QString writeAnswers(const QByteArray &text)
    {
        // An empty path on a failed write.
        const QString path = folder->filePath(QStringLiteral("answers.ini"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return {};
        return path;
    }

    void startWizard(const QStringList &arguments)
    {
        const QString executable = install();
        QVERIFY(!executable.isEmpty());
        // The shared config folder, so this wizard's lock lies where a later run without a display
        // looks for it.
        QProcessEnvironment env = environment(config->path());
        env.insert(QStringLiteral("DISPLAY"), x.display());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        wizard = std::make_unique<QProcess>();
        wizard->setProcessEnvironment(env);
        wizard->start(executable, arguments);
        QVERIFY(wizard->waitForStarted(5000));
        const QString window = x.waitForWindow(QStringLiteral("Vantorel Wizard"));
        QVERIFY2(!window.isEmpty(), "the wizard window did not show");
        // Settled once the window manager has framed it.
        QTRY_VERIFY_WITH_TIMEOUT(x.frameRect(window, QSize(644, 528)).size() != QSize(644, 528) &&
                                     !x.frameRect(window, QSize(644, 528)).isEmpty(),
                                 5000);
        // A further moment after framing before the origin is read.
        QTest::qWait(200);
        origin = x.windowOrigin(window);
        // The pointer is parked on the background so no button starts out under it.
        x.moveTo(origin + Background);
    }

    // Goes by way of the background before and after the click, so each click starts and ends with
    // the pointer off the buttons.
    void clickButton(QPoint button)
    {
        x.moveTo(origin + Background);
        x.moveTo(origin + button);
        x.click();
        x.moveTo(origin + Background);
    }

    // Unlike clickButton, leaves the pointer on the point it clicked.
    void clickAt(QPoint point)
    {
        x.moveTo(origin + point);
        x.click();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(x.start(), "no X session: Xvfb, openbox and xdotool are needed"); }

    void init()
    {
        // Fresh folders for each test, so no settings file, lock or ran.txt of one test reaches
        // the next.
        folder = std::make_unique<QTemporaryDir>();
        config = std::make_unique<QTemporaryDir>();
    }

    void cleanup()
    {
        // The wizard is killed before its folders are removed, since it runs from one and writes
        // in the other.
        if (wizard && wizard->state() != QProcess::NotRunning) {
            wizard->kill();
            wizard->waitForFinished(3000);
        }
        wizard.reset();
        folder.reset();
        config.reset();
    }

    void appliedWithNoDisplay()
    {
        QVERIFY(!install().isEmpty());
        const QString answers = writeAnswers(GoodAnswers);
        const Ran ran = runWithoutDisplay({QStringLiteral("--answers"), answers}, config->path());
        QCOMPARE(ran.err, QString());
        QCOMPARE(ran.code, 0);
        QCOMPARE(ran.out, QStringLiteral("VantorelWizard: the answers in %1 were written to %2.\n")
                              .arg(answers, settingsFile(config->path())));
        QCOMPARE(contents(settingsFile(config->path())), GoodSettings);
        // Started once, in its folder, with no arguments.
        const QStringList lines = InstalledWizard::ranLines(programFolder());
        // One start writes exactly two lines, the folder and the argument count; a second start
        // would make four.
        QCOMPARE(lines.size(), 2);
        // Compared as canonical paths, since pwd may spell the folder differently from
        // QTemporaryDir.
        QCOMPARE(QDir(lines[0]).canonicalPath(), QDir(programFolder()).canonicalPath());
        QCOMPARE(lines[1], QStringLiteral("0"));
    }

    void endsOfARunWithNoDisplay_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("lastLine");
        // An answers file that fails gives status 1 and writes nothing.
        QTest::newRow("wrong answers") << "wrong" << 1 << false << "VantorelWizard: nothing was written.";
        // A folder standing where the settings file goes gives status 2.
        QTest::newRow("settings file is a folder")
            << "folder" << 2 << false
            << "something other than an ordinary file is in its place. Nothing was written.";
        // With --no-start the settings are written and the status is 0; the empty last line skips
        // the check of standard error.
        QTest::newRow("--no-start") << "no-start" << 0 << true << "";
        QTest::newRow("no main program")
            << "no main program" << 4 << true << "Vantorel.exe could not be started.";
        // --quiet is no option of the program: status 1, nothing written, and standard error ends
        // with the line for status 4.
        QTest::newRow("unknown option") << "unknown option" << 1 << false
                                        << "  4  the answers were applied, but "
                                           "Vantorel could not be started";
    }

    // Every other way the run ends: its status, its last line, and whether
    // the settings were written and the main program started.
    void endsOfARunWithNoDisplay()
    {
        QFETCH(QString, kind);
        QFETCH(int, code);
        QFETCH(bool, written);
        QFETCH(QString, lastLine);
        QVERIFY(!install(kind != QLatin1String("no main program")).isEmpty());
        QStringList arguments{QStringLiteral("--answers"),
                              writeAnswers(kind == QLatin1String("wrong")
                                               ? "AutomaticScan = yes\nDay = Dated\n"
                                               : GoodAnswers)};
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(settingsFile(config->path())));
        if (kind == QLatin1String("no-start"))
            arguments << QStringLiteral("--no-start");
        if (kind == QLatin1String("unknown option"))
            arguments << QStringLiteral("--quiet");
        const Ran ran = runWithoutDisplay(arguments, config->path());
        QCOMPARE(ran.code, code);
        if (!lastLine.isEmpty()) {
            const QStringList lines = ran.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QVERIFY(!lines.isEmpty());
            // Only the end of the last line is compared, so whatever the program puts before it
            // does not matter.
            QVERIFY2(lines.last().endsWith(lastLine), qPrintable(ran.err));
        }
        if (kind == QLatin1String("folder"))
            QVERIFY(QFileInfo(settingsFile(config->path())).isDir());
        else
            QCOMPARE(contents(settingsFile(config->path())), written ? GoodSettings : QByteArray());
        // In no row does the main program start: after a moment ran.txt must still be missing.
        QTest::qWait(300);
        QVERIFY(!QFile::exists(programFolder() + QStringLiteral("/ran.txt")));
    }

    // --log holds every line the program prints, also the one that ends a
    // walk started with no display.
    void logHoldsTheLines()
    {
        QVERIFY(!install().isEmpty());
        const QString log = folder->filePath(QStringLiteral("log.txt"));
        // The first line's "maybe" is refused, so the run writes nothing and ends with status 1.
        const QString answers = writeAnswers("AutomaticScan = maybe\nMemoryShield = yes\n");
        const Ran wrong = runWithoutDisplay(
            {QStringLiteral("--log"), log, QStringLiteral("--answers"), answers}, config->path());
        QCOMPARE(wrong.code, 1);
        QCOMPARE(wrong.err, QStringLiteral("%1:1: AutomaticScan: \"maybe\" is not yes or no\n"
                                           "VantorelWizard: nothing was written.\n")
                                .arg(answers));
        // The log holds exactly what went to standard error.
        QCOMPARE(QString::fromUtf8(contents(log)), wrong.err);

        const Ran walk = runWithoutDisplay({QStringLiteral("--log"), log}, config->path());
        QCOMPARE(walk.code, 1);
        QCOMPARE(walk.err, QStringLiteral("VantorelWizard: no display was found.\n"));
        // The log holds only the second run's line, not the first run's as well.
        QCOMPARE(QString::fromUtf8(contents(log)), walk.err);
    }

    // A wizard open on the user's desktop would write after the answers:
    // they are refused, however the run has no display to compare.
    void refusedWhileAWizardIsOpen()
    {
        // The wizard on the display holds its lock in the shared runtime folder before the run
        // without a display starts.
        startWizard({});
        const Ran ran =
            runWithoutDisplay({QStringLiteral("--answers"), writeAnswers(GoodAnswers)}, config->path());
        // Status 3, nothing written, and the open wizard is left running.
        QCOMPARE(ran.code, 3);
        QVERIFY(!QFile::exists(settingsFile(config->path())));
        QVERIFY(wizard->state() == QProcess::Running);
    }

    // A walk on the desktop saved with --save-answers, then applied with no
    // display for another user: the same settings file, byte for byte.
    void savedWalkAppliedForAnotherUser()
    {
        // The name has a space in it.
        const QString saved = folder->filePath(QStringLiteral("saved answers.ini"));
        startWizard({QStringLiteral("--save-answers"), saved});
        clickButton(NextButton);
        clickAt(checkBoxOnPanel(825, 1170)); // chkIEFavSheild
        for (int step = 2; step <= 5; ++step)
            clickButton(NextButton);
        clickAt(checkBoxOnPanel(840, 3855)); // chkVeiwNews
        clickButton(NextButton);
        // The schedule: on, dated, the date picker ticked, then Back and Next once more.
        clickAt(checkBoxOnPanel(255, 1365));
        // Comes to (182, 357) from the window's origin.
        clickAt(QPoint(2130 / 15 + 40, (2385 + 2820) / 15 + 10));
        x.key({QStringLiteral("End"), QStringLiteral("Return")});
        x.key({QStringLiteral("Tab"), QStringLiteral("space")});
        clickButton(NextButton);
        // Nothing is saved until the walk ends with the last Next.
        QVERIFY(!QFile::exists(saved));
        clickButton(NextButton);
        QVERIFY(wizard->waitForFinished(10000));
        QCOMPARE(wizard->exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(wizard->readAllStandardOutput()),
                 QStringLiteral("VantorelWizard: the choices were saved in %1.\n").arg(saved));
        const QByteArray walked = contents(settingsFile(config->path()));
        // The walk's own choices are in the settings file: chkVeiwNews ticked and Day=8.
        QVERIFY(walked.contains("chkVeiwNews=1\n"));
        QVERIFY(walked.contains("Day=8\n"));

        QTemporaryDir otherUser;
        const Ran ran = runWithoutDisplay({QStringLiteral("--answers"), saved, QStringLiteral("--no-start")},
                                          otherUser.path());
        QCOMPARE(ran.code, 0);
        // Applying the saved answers gives the same settings file, byte for byte, as the walk did.
        QCOMPARE(contents(settingsFile(otherUser.path())), walked);
    }

    void cancelledWalkSavesNothing()
    {
        const QString saved = folder->filePath(QStringLiteral("saved.ini"));
        startWizard({QStringLiteral("--save-answers"), saved});
        // Seven Nexts and then Cancel: the answers file is never written.
        for (int step = 1; step <= 7; ++step)
            clickButton(NextButton);
        clickButton(CancelButton);
        QVERIFY(wizard->waitForFinished(10000));
        QCOMPARE(wizard->exitCode(), 0);
        QVERIFY(!QFile::exists(saved));
        // The settings file still holds ShowWizardScreen=NO exactly once.
        QCOMPARE(contents(settingsFile(config->path())).count("ShowWizardScreen=NO"), 1);
    }
};

// The test process itself shows no window; everything on screen goes through the X session.
QTEST_GUILESS_MAIN(TestAnswersEndToEnd)
#include "tst_answersendtoend.moc"
