// The real program in a real X session, driven as a user drives it.

#include "installedwizard.h"
#include "wizardplaces.h"
#include "xsession.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <QScopeGuard>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/types.h>

static void initAssets()
{
    Q_INIT_RESOURCE(assets);
}

namespace {

using namespace WizardPlaces;

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

private:
    XSession x;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<QTemporaryDir> config;
    QString configHome;    // XDG_CONFIG_HOME, when not the config folder itself
    QString runtimeFolder; // XDG_RUNTIME_DIR, when not the config folder itself
    std::unique_ptr<QProcess> wizard;
    QString window;
    QPoint origin;
    // The desktop's regional settings, "NAME=value", in place of the fixed
    // US English; empty for US English.
    QStringList regionalSettings;
    // A folder first in the wizard's PATH, with the desktop's opener; none when empty.
    QString openerFolder;

    // A desktop opener that notes each file it is asked to open in asked.txt.
    void provideOpener()
    {
        openerFolder = folder->path() + QStringLiteral("/opener");
        QVERIFY(QDir().mkpath(openerFolder));
        QFile opener(openerFolder + QStringLiteral("/xdg-open"));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/asked.txt\"\n");
        opener.close();
        QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    QString programFolder() const { return folder->path() + QStringLiteral("/Program Files; $(echo x) 'v'"); }

    // What stands in for the main program beside the wizard.
    enum class StandIn
    {
        Script,       // a script that notes where and how it was started
        Folder,       // a folder of that name
        NotRunnable,  // the script without its run bit
        KeepsRunning, // the script, which then stays, as the main program does
        Missing       // nothing
    };

    void startWizard(bool withBanner = false, StandIn kind = StandIn::Script)
    {
        const QString executable = InstalledWizard::install(programFolder());
        QVERIFY(!executable.isEmpty());

        // The stand-in main program notes where and how it was started.
        QByteArray script = "{ pwd; echo \"$#\"; } >> \"$(dirname \"$0\")/ran.txt\"\n";
        // It stays, as the main program does, with whatever it inherited from the wizard.
        if (kind == StandIn::KeepsRunning)
            script += "echo $$ >> \"$(dirname \"$0\")/running.txt\"\n"
                      "exec sleep 120 </dev/null >/dev/null 2>&1\n";
        const bool runnable = kind == StandIn::Script || kind == StandIn::KeepsRunning;
        QVERIFY(InstalledWizard::writeStandIn(programFolder(), script, runnable));
        const QString standIn = programFolder() + QStringLiteral("/Vantorel.exe");
        if (kind == StandIn::Folder)
            QVERIFY(QFile::remove(standIn) && QDir().mkpath(standIn));
        if (kind == StandIn::Missing)
            QVERIFY(QFile::remove(standIn));

        if (withBanner)
            QVERIFY(QFile::copy(QStringLiteral(":/assets/banner.gif"),
                                programFolder() + QStringLiteral("/vantorelbanner.gif")));
        launch(executable);
    }

    // The title in the language of the regional settings given.
    QString windowTitle = QStringLiteral("Vantorel Wizard");

    QProcessEnvironment wizardEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), x.display());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome.isEmpty() ? config->path() : configHome);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                   runtimeFolder.isEmpty() ? config->path() : runtimeFolder);
        if (!openerFolder.isEmpty())
            env.insert(QStringLiteral("PATH"),
                       openerFolder + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        if (regionalSettings.isEmpty()) {
            env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
            return env;
        }
        // As a desktop session hands them on: nothing but what is set here.
        for (const QString &name : env.keys()) {
            if (name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE") ||
                name.startsWith(QLatin1String("LC_")))
                env.remove(name);
        }
        for (const QString &setting : regionalSettings)
            env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        return env;
    }

    void launch(const QString &executable)
    {
        wizard = std::make_unique<QProcess>();
        wizard->setProcessEnvironment(wizardEnvironment());
        // Its output is kept, to check that it prints nothing.
        wizard->setProcessChannelMode(QProcess::SeparateChannels);
        wizard->start(executable, {});
        QVERIFY(wizard->waitForStarted(5000));

        window = x.waitForWindow(windowTitle);
        QVERIFY2(!window.isEmpty(), "the wizard window did not show");
        // The window settles once the window manager has framed it and it
        // has centred itself with its frame.
        QTRY_VERIFY_WITH_TIMEOUT(frameIsCentred(), 5000);
        origin = x.windowOrigin(window);
        x.moveTo(origin + Background);
    }

    bool frameIsCentred() const
    {
        const QRect frame = x.frameRect(window, QSize(644, 528));
        const QPoint screenCentre = QRect(QPoint(0, 0), x.screenSize()).center();
        return !frame.isEmpty() && frame.size() != QSize(644, 528) &&
               (frame.center() - screenCentre).manhattanLength() <= 1;
    }

    void clickButton(QPoint button)
    {
        x.moveTo(origin + Background);
        x.moveTo(origin + button);
        x.click();
        x.moveTo(origin + Background);
    }

    // Presses the keys one after the other, by their X names.
    void keys(std::initializer_list<const char *> names) const
    {
        QStringList list;
        for (const char *name : names)
            list << QLatin1String(name);
        x.key(list);
    }

    void clickAt(QPoint point)
    {
        x.moveTo(origin + point);
        x.click();
    }

    QString settingsFile() const { return config->path() + QStringLiteral("/Vantorel/Vantorel.ini"); }

    QSettings written() const { return QSettings(settingsFile(), QSettings::IniFormat); }

    QString value(const char *key) const
    {
        return written().value(QStringLiteral("UserSettings/") + QLatin1String(key)).toString();
    }

    QList<pid_t> runningStandIns() const
    {
        QList<pid_t> pids;
        QFile running(programFolder() + QStringLiteral("/running.txt"));
        if (running.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : running.readAll().split('\n')) {
                if (const pid_t pid = pid_t(line.trimmed().toLong()); pid > 0)
                    pids << pid;
            }
        }
        return pids;
    }

    // The stand-ins that stayed, each by the number it wrote down.
    void stopStandIns() const
    {
        for (const pid_t pid : runningStandIns())
            ::kill(pid, SIGKILL);
    }

    // The process ended with status 0 and the stand-in ran once, in the
    // wizard's folder and with no arguments.
    void verifyHandOff()
    {
        QVERIFY(wizard->waitForFinished(5000));
        QCOMPARE(wizard->exitStatus(), QProcess::NormalExit);
        QCOMPARE(wizard->exitCode(), 0);
        const QStringList lines = InstalledWizard::ranLines(programFolder());
        QCOMPARE(lines.size(), 2);
        QCOMPARE(QDir(lines[0]).canonicalPath(), QDir(programFolder()).canonicalPath());
        QCOMPARE(lines[1], QStringLiteral("0"));
        // The one-wizard lock and its socket went with the wizard.
        const QDir runtime(runtimeFolder.isEmpty() ? config->path() : runtimeFolder);
        QCOMPARE(runtime.entryList({QStringLiteral("VantorelWizard*")}, QDir::AllEntries | QDir::System),
                 QStringList());
    }

private Q_SLOTS:
    void initTestCase()
    {
        initAssets();
        QVERIFY2(x.start(), "no X session: Xvfb, openbox and xdotool are needed");
    }

    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        config = std::make_unique<QTemporaryDir>();
        regionalSettings.clear();
        windowTitle = QStringLiteral("Vantorel Wizard");
        openerFolder.clear();
    }

    void cleanup()
    {
        if (wizard && wizard->state() != QProcess::NotRunning) {
            wizard->kill();
            wizard->waitForFinished(3000);
        }
        wizard.reset();
        stopStandIns();
        folder.reset();
        config.reset();
        configHome.clear();
        runtimeFolder.clear();
    }

    bool boxShown() const
    {
        return !x.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                           QStringLiteral("--name"), QStringLiteral("^Form1$")})
                    .isEmpty();
    }

    void cancelOnTheWelcomePage()
    {
        startWizard();
        clickButton(CancelButton);
        verifyHandOff();
        QCOMPARE(written().allKeys(), QStringList{QStringLiteral("UserSettings/ShowWizardScreen")});
        QCOMPARE(value("ShowWizardScreen"), QStringLiteral("NO"));
    }

    void walkThroughEveryPage()
    {
        startWizard();
        clickButton(NextButton);
        clickAt(checkBoxOnPanel(825, 1170)); // chkIEFavSheild
        for (int step = 2; step <= 5; ++step)
            clickButton(NextButton);
        clickAt(checkBoxOnPanel(840, 3855)); // chkVeiwNews
        clickButton(NextButton);

        // The schedule: on, every day, with the keyboard in the day list.
        clickAt(checkBoxOnPanel(255, 1365));
        clickAt(QPoint(2130 / 15 + 40, (2385 + 2820) / 15 + 10));
        x.key({QStringLiteral("End"), QStringLiteral("Up"), QStringLiteral("Return")});
        clickButton(NextButton);
        clickButton(NextButton);

        verifyHandOff();
        QCOMPARE(value("chkIEFavSheild"), QStringLiteral("1"));
        QCOMPARE(value("chkIETrackingCookieShiled"), QStringLiteral("0"));
        QCOMPARE(value("chkVeiwNews"), QStringLiteral("1"));
        QCOMPARE(value("chkAutomaticScanYesOrNo"), QStringLiteral("1"));
        QCOMPARE(value("Day"), QStringLiteral("7"));
        QCOMPARE(value("Time"), QStringLiteral("5/16/2002"));
        QCOMPARE(value("Date"), QStringLiteral("Null"));
        QCOMPARE(value("ShowWizardScreen"), QStringLiteral("NO"));
    }

    void datedScheduleWithoutItsDate()
    {
        startWizard();
        for (int step = 1; step <= 6; ++step)
            clickButton(NextButton);
        clickAt(checkBoxOnPanel(255, 1365));
        clickAt(QPoint(2130 / 15 + 40, (2385 + 2820) / 15 + 10));
        x.key({QStringLiteral("End"), QStringLiteral("Return")});
        clickButton(NextButton);

        // The message box comes up as a window of its own.
        const QString box = x.waitForWindow(QStringLiteral("Form1"));
        QVERIFY2(!box.isEmpty(), "no message box");
        const QPoint boxOrigin = x.windowOrigin(box);
        x.moveTo(boxOrigin + QPoint(225, 100));
        x.moveTo(boxOrigin + QPoint(214, 148));
        x.click();
        QTRY_VERIFY_WITH_TIMEOUT(x.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--name"), QStringLiteral("^Form1$")})
                                     .isEmpty(),
                                 5000);
        QVERIFY(!QFile::exists(config->path() + QStringLiteral("/Vantorel/Vantorel.ini")) ||
                value("chkAutomaticScanYesOrNo").isEmpty());

        // Fill the date: from the day list, Tab to the date picker and tick it with the space bar.
        x.key({QStringLiteral("Tab"), QStringLiteral("space")});
        clickButton(NextButton);
        clickButton(NextButton);

        verifyHandOff();
        QCOMPARE(value("chkAutomaticScanYesOrNo"), QStringLiteral("1"));
        QCOMPARE(value("Day"), QStringLiteral("8"));
        QCOMPARE(value("Date"), QStringLiteral("5/16/2002"));
        QCOMPARE(value("Time"), QStringLiteral("5/16/2002"));
    }

    // Under a window manager the window is centred with its frame: its
    // client area sits lower by half the frame's height, no more.
    void windowCentredWithItsFrame()
    {
        startWizard();
        const QRect frame = x.frameRect(window, QSize(644, 528));
        const QSize screen = x.screenSize();
        QVERIFY(qAbs(frame.top() - (screen.height() - frame.bottom() - 1)) <= 1);
        QVERIFY(qAbs(frame.left() - (screen.width() - frame.right() - 1)) <= 1);
        QVERIFY(origin.y() - frame.top() > 0); // a title bar
        clickButton(CancelButton);
        verifyHandOff();
    }

    void keyboardAlone()
    {
        // No pointer move and no click: Tab and Space on the check boxes,
        // Enter for Next, Enter for the message box's OK.
        startWizard();
        keys({"Return"});                               // each page starts with the focus on the page
        keys({"Tab", "Tab", "Tab", "space", "Return"}); // chkIEFavSheild
        keys({"Return", "Return", "Return"});
        keys({"Tab", "Tab", "space", "Return"}); // chkVeiwNews
        // The schedule: on, "Dated" with no date.
        keys({"Tab", "space", "Tab", "End", "Return"});
        const QString box = x.waitForWindow(QStringLiteral("Form1"));
        QVERIFY2(!box.isEmpty(), "no message box");
        keys({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(x.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--name"), QStringLiteral("^Form1$")})
                                     .isEmpty(),
                                 5000);
        QVERIFY(wizard->state() == QProcess::Running);
        // Back in the day list: Tab to the date picker, tick it, then Next
        // and Next on the final page.
        keys({"Tab", "space", "Return", "Return"});

        verifyHandOff();
        QCOMPARE(value("chkIEFavSheild"), QStringLiteral("1"));
        QCOMPARE(value("chkIETrackingCookieShiled"), QStringLiteral("0"));
        QCOMPARE(value("chkIEHijackSheild"), QStringLiteral("0"));
        QCOMPARE(value("chkVeiwNews"), QStringLiteral("1"));
        QCOMPARE(value("chkAutomaticUpdate"), QStringLiteral("0"));
        QCOMPARE(value("chkAutomaticScanYesOrNo"), QStringLiteral("1"));
        QCOMPARE(value("Day"), QStringLiteral("8"));
        QCOMPARE(value("Date"), QStringLiteral("5/16/2002"));
        QCOMPARE(value("Time"), QStringLiteral("5/16/2002"));
        QCOMPARE(value("ShowWizardScreen"), QStringLiteral("NO"));
        QCOMPARE(written().allKeys().size(), 17);
    }

    void titleBarCloseOnAMiddlePage()
    {
        startWizard();
        for (int step = 1; step <= 3; ++step)
            clickButton(NextButton);
        // The close button of the title bar: with openbox's default theme it
        // sits 11 pixels in from the client area's right edge, 11 above its top.
        x.moveTo(origin + QPoint(644 - 11, -11));
        x.click();

        verifyHandOff();
        QCOMPARE(value("chkIEFavSheild"), QStringLiteral("0"));
        QCOMPARE(value("ChkTimelyScanMemorySheild"), QStringLiteral("0"));
        QVERIFY(!written().contains(QStringLiteral("UserSettings/ShowWizardScreen")));
        QVERIFY(!written().contains(QStringLiteral("UserSettings/chkHostFileSheild")));
    }

    // A main program that cannot run is handed to the desktop's opener, and
    // this session has none: the wizard ends as always, silently.  A missing
    // one is not handed over at all: there an opener stands by, unasked.
    void mainProgramThatCannotRun_data()
    {
        QTest::addColumn<int>("standIn");
        QTest::addColumn<bool>("opener");
        QTest::newRow("folder") << int(StandIn::Folder) << false;
        QTest::newRow("file without the run bit") << int(StandIn::NotRunnable) << false;
        QTest::newRow("missing, an opener at hand") << int(StandIn::Missing) << true;
    }

    void mainProgramThatCannotRun()
    {
        QFETCH(int, standIn);
        QFETCH(bool, opener);
        if (opener)
            provideOpener();
        startWizard(false, StandIn(standIn));
        clickButton(CancelButton);
        QVERIFY(wizard->waitForFinished(5000));
        QCOMPARE(wizard->exitStatus(), QProcess::NormalExit);
        QCOMPARE(wizard->exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(wizard->readAllStandardError()), QString());
        QCOMPARE(QString::fromLocal8Bit(wizard->readAllStandardOutput()), QString());
        QTest::qWait(200);
        QVERIFY(!QFile::exists(programFolder() + QStringLiteral("/ran.txt")));
        QVERIFY2(openerFolder.isEmpty() || !QFile::exists(openerFolder + QStringLiteral("/asked.txt")),
                 "the desktop's opener was asked");
        QCOMPARE(value("ShowWizardScreen"), QStringLiteral("NO"));
    }

    void bannerFilePresent()
    {
        startWizard(true);
        clickButton(CancelButton);
        verifyHandOff();
        QCOMPARE(value("ShowWizardScreen"), QStringLiteral("NO"));
    }

    // A second start on the same display, however $DISPLAY spells it, and
    // also where the runtime folder is too deep for a socket's address.
    void secondStartRaisesTheFirstAndDoesNothingElse_data()
    {
        QTest::addColumn<QString>("display"); // as the second start names it; %1 is the number
        QTest::addColumn<bool>("deepRuntimeFolder");
        QTest::newRow("as the first names it") << ":%1" << false;
        QTest::newRow("unix:") << "unix:%1" << false;
        QTest::newRow("leading zero") << ":0%1" << false;
        QTest::newRow("unix/:, screen 0") << "unix/:%1.0" << false;
        QTest::newRow("deep runtime folder") << ":%1" << true;
    }

    void secondStartRaisesTheFirstAndDoesNothingElse()
    {
        QFETCH(QString, display);
        QFETCH(bool, deepRuntimeFolder);
        if (deepRuntimeFolder) {
            runtimeFolder = config->path() + QStringLiteral("/") + QStringLiteral("r").repeated(110);
            QVERIFY(QDir().mkpath(runtimeFolder));
            QVERIFY(
                QFile::setPermissions(runtimeFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        startWizard();
        x.xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"), window});
        QTRY_VERIFY(x.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                               QStringLiteral("--name"), QStringLiteral("^Vantorel Wizard$")})
                        .isEmpty());

        QProcess second;
        QProcessEnvironment env = wizardEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display.arg(x.display().mid(1)));
        second.setProcessEnvironment(env);
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(programFolder() + QStringLiteral("/VantorelWizard"), {});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        // The first is back in front, and nothing was written or started.
        QCOMPARE(x.waitForWindow(QStringLiteral("Vantorel Wizard")), window);
        QTRY_COMPARE(x.xdotool({QStringLiteral("getactivewindow")}), window);
        QVERIFY(!QFile::exists(settingsFile()));
        QTest::qWait(300);
        QVERIFY(!QFile::exists(programFolder() + QStringLiteral("/ran.txt")));

        // The first goes on as before, and starts the main program once.
        origin = x.windowOrigin(window);
        clickButton(CancelButton);
        verifyHandOff();
    }

    void killedWizardNeverBlocksTheNextStart()
    {
        startWizard();
        wizard->kill();
        QVERIFY(wizard->waitForFinished(5000));
        startWizard();
        clickButton(CancelButton);
        verifyHandOff();
        QCOMPARE(value("ShowWizardScreen"), QStringLiteral("NO"));
    }

    // The main program, started by the hand-off, runs on after the wizard has
    // ended; the user may open the wizard again meanwhile.
    void mainProgramStillRunningNeverBlocksTheNextStart()
    {
        startWizard(false, StandIn::KeepsRunning);
        clickButton(CancelButton);
        verifyHandOff();
        QTRY_COMPARE(runningStandIns().size(), 1);
        const pid_t mainProgram = runningStandIns().first();
        QCOMPARE(::kill(mainProgram, 0), 0);

        launch(programFolder() + QStringLiteral("/VantorelWizard"));
        QCOMPARE(::kill(mainProgram, 0), 0);
        clickButton(CancelButton);
        QVERIFY(wizard->waitForFinished(5000));
        QCOMPARE(wizard->exitStatus(), QProcess::NormalExit);
        QCOMPARE(wizard->exitCode(), 0);
        // The second main program too, so that the clean-up finds both.
        QTRY_COMPARE(runningStandIns().size(), 2);
    }

    // The schedule's date and time in the short date and the time format of
    // the desktop's regional settings, which come from the environment alone,
    // and the wizard in the desktop's language, which stores the same values.
    void scheduleInTheDesktopsRegionalFormats_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::newRow("German") << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << "Vantorel-Assistent"
                                << QStringLiteral("16.05.2002") << QStringLiteral("16.05.2002 23:45:30");
        QTest::newRow("British") << QStringList{QStringLiteral("LANG=en_GB.UTF-8")} << "Vantorel Wizard"
                                 << QStringLiteral("16/05/2002") << QStringLiteral("16/05/2002 23:45:30");
        // A desktop's own choice of formats, apart from its language.
        QTest::newRow("US English, German formats")
            << QStringList{QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LC_TIME=de_DE.UTF-8")}
            << "Vantorel Wizard" << QStringLiteral("16.05.2002") << QStringLiteral("16.05.2002 23:45:30");
        // The language apart from the formats: German words, British formats.
        QTest::newRow("German language, British formats")
            << QStringList{QStringLiteral("LANG=en_GB.UTF-8"), QStringLiteral("LANGUAGE=sv:de")}
            << "Vantorel-Assistent" << QStringLiteral("16/05/2002") << QStringLiteral("16/05/2002 23:45:30");
    }

    void scheduleInTheDesktopsRegionalFormats()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, title);
        QFETCH(QString, date);
        QFETCH(QString, time);
        regionalSettings = settings;
        windowTitle = title;
        startWizard();
        keys({"Return", "Return", "Return", "Return", "Return", "Return"});
        // On, "Dated", the date picker ticked by its check box (16 May
        // 2002), then past the date's field and the time's check box to the
        // time's field: an hour back from midnight, 45 minutes and 30 seconds.
        keys({"Tab", "space", "Tab", "End", "Tab", "space"});
        keys({"Tab", "Tab", "Tab", "Left", "Left", "Down", "Right", "4", "5", "3", "0"});
        keys({"Return", "Return"});

        verifyHandOff();
        QCOMPARE(value("Day"), QStringLiteral("8"));
        QCOMPARE(value("Date"), date);
        QCOMPARE(value("Time"), time);
    }

    void folderNameNotValidTextStartsNothing()
    {
        // The folder's name holds bytes that are not UTF-8; the test reaches
        // it through a link with a plain name, which the program resolves.
        const std::filesystem::path real =
            std::filesystem::path(folder->path().toStdString()) / std::string("Vantorel \xff\xfe");
        std::filesystem::create_directory(real);
        std::filesystem::copy_file(VANTOREL_EXECUTABLE, real / "VantorelWizard");
        {
            std::ofstream standIn(real / "Vantorel.exe");
            standIn << "#!/bin/sh\ntouch \"$(dirname \"$0\")/ran.txt\"\n";
        }
        std::filesystem::permissions(real / "Vantorel.exe", std::filesystem::perms::owner_all);
        const QString link = folder->path() + QStringLiteral("/link");
        std::filesystem::create_directory_symlink(real, link.toStdString());

        launch(link + QStringLiteral("/VantorelWizard"));
        clickButton(CancelButton);
        QVERIFY(wizard->waitForFinished(5000));
        QCOMPARE(wizard->exitStatus(), QProcess::NormalExit);
        QCOMPARE(wizard->exitCode(), 0);
        QCOMPARE(value("ShowWizardScreen"), QStringLiteral("NO"));
        QTest::qWait(300);
        QVERIFY(!std::filesystem::exists(real / "ran.txt"));
    }

    // A write the store refuses is told once, in the wizard's own box,
    // which Enter closes; the wizard then goes on and at its end starts the
    // main program as always.
    void refusedWriteIsToldOnce_data()
    {
        QTest::addColumn<QString>("fixture"); // what lies where, or a read-only folder
        QTest::addColumn<QString>("where");
        QTest::newRow("read-only settings folder") << "read-only"
                                                   << "";
        QTest::newRow("FIFO in place of the settings file") << "fifo"
                                                            << "Vantorel.ini";
        QTest::newRow("link to a FIFO in place of the settings file") << "link to fifo"
                                                                      << "Vantorel.ini";
        QTest::newRow("FIFO in place of the lock") << "fifo"
                                                   << "Vantorel.ini.lock";
        QTest::newRow("link to /dev/zero in place of the lock") << "link to /dev/zero"
                                                                << "Vantorel.ini.lock";
        QTest::newRow("stale lock, FIFO in place of the removal lock") << "fifo"
                                                                       << "Vantorel.ini.lock.rmlock";
    }

    void refusedWriteIsToldOnce()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, where);
        const QString vantorel = config->path() + QStringLiteral("/Vantorel");
        QVERIFY(QDir().mkpath(vantorel));
        std::optional<QByteArray> mounted;
        const auto unmount = qScopeGuard([&] {
            if (mounted)
                ::umount2(mounted->constData(), MNT_DETACH);
        });
        QByteArray irregular;
        if (fixture == QLatin1String("read-only")) {
            configHome = config->path() + QStringLiteral("/ro");
            QVERIFY(QDir().mkpath(configHome));
            const QByteArray place = QFile::encodeName(configHome);
            // Root writes in any folder its mode forbids: a read-only file system stops it.
            if (::mount("tmpfs", place.constData(), "tmpfs", MS_RDONLY, "size=64k") != 0)
                QSKIP("no right to mount a small file system here");
            mounted = place;
        } else {
            irregular = QFile::encodeName(vantorel + u'/' + where);
            const QByteArray fifo = QFile::encodeName(config->path() + QStringLiteral("/fifo"));
            QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
            if (fixture == QLatin1String("fifo"))
                QCOMPARE(::rename(fifo.constData(), irregular.constData()), 0);
            else
                QCOMPARE(::symlink(fixture.endsWith(QLatin1String("fifo")) ? fifo.constData() : "/dev/zero",
                                   irregular.constData()),
                         0);
            if (where.endsWith(QLatin1String(".rmlock"))) {
                // A lock that names nobody, long untouched: taken for a dead
                // writer's, whose removal goes through the removal lock.
                QFile lock(vantorel + QStringLiteral("/Vantorel.ini.lock"));
                QVERIFY(lock.open(QIODevice::WriteOnly));
                lock.write("\x01 nobody\n");
                QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                         QFileDevice::FileModificationTime));
            }
        }

        startWizard();
        clickButton(NextButton);
        clickButton(NextButton); // writes the first page's three keys
        QTRY_VERIFY_WITH_TIMEOUT(boxShown(), 5000);
        x.key({QStringLiteral("Return")});
        QTRY_VERIFY_WITH_TIMEOUT(!boxShown(), 5000);
        QVERIFY(wizard->state() == QProcess::Running);
        clickButton(NextButton);
        QTest::qWait(500);
        QVERIFY2(!boxShown(), "a second refusal was told again");
        // No box on the way out: the wizard ends at once.
        clickButton(CancelButton);
        verifyHandOff();
        if (!irregular.isEmpty()) {
            struct stat info = {};
            QCOMPARE(::lstat(irregular.constData(), &info), 0);
            QVERIFY(fixture == QLatin1String("fifo") ? S_ISFIFO(info.st_mode) : S_ISLNK(info.st_mode));
        }
    }

    // A key held down with the desktop's usual repeat presses once, as a
    // click does: it moves one page, and a notice that its first press
    // opened stays until a new press.
    void heldKeyPressesOnce_data()
    {
        QTest::addColumn<QString>("key");  // xdotool's name
        QTest::addColumn<bool>("refused"); // the settings file is a FIFO: the first write is refused
        QTest::newRow("Enter on a page") << "Return" << false;
        QTest::newRow("Alt+N on a page") << "alt+n" << false;
        QTest::newRow("Enter as the notice opens") << "Return" << true;
        QTest::newRow("Escape as the notice opens") << "Escape" << true;
    }

    void heldKeyPressesOnce()
    {
        QFETCH(QString, key);
        QFETCH(bool, refused);
        QVERIFY2(x.setKeyRepeat(500, 30), "xset could not set the key repeat");
        if (refused) {
            QVERIFY(QDir().mkpath(config->path() + QStringLiteral("/Vantorel")));
            QCOMPARE(::mkfifo(QFile::encodeName(settingsFile()).constData(), 0600), 0);
        }
        startWizard();
        keys({"Return"}); // the first page; nothing is written yet
        // Well past the repeat's delay: some sixty repeats.
        x.holdKey(key, 2500);

        if (!refused) {
            // One page on: the first page's choices are written, the second's not.
            clickButton(CancelButton);
            verifyHandOff();
            QStringList names = written().allKeys();
            names.sort();
            QCOMPARE(names, (QStringList{"UserSettings/ShowWizardScreen", "UserSettings/chkIEFavSheild",
                                         "UserSettings/chkIEHijackSheild",
                                         "UserSettings/chkIETrackingCookieShiled"}));
            return;
        }
        QVERIFY2(boxShown(), "the notice did not stay while the key was held");
        QTest::qWait(300);
        QVERIFY(boxShown());
        QVERIFY(wizard->state() == QProcess::Running);
        // A new press closes it, and the wizard goes on from the one press.
        x.key({key});
        QTRY_VERIFY_WITH_TIMEOUT(!boxShown(), 5000);
        if (key == QLatin1String("Return")) {
            QTest::qWait(300);
            QVERIFY(wizard->state() == QProcess::Running);
            clickButton(CancelButton);
        }
        verifyHandOff();
    }

    // With the first wizard stopped, its queue of asking starts fills up;
    // later starts must end at once all the same, writing and starting nothing.
    void stoppedWizardNeverHoldsALaterStart()
    {
        startWizard();
        QCOMPARE(::kill(pid_t(wizard->processId()), SIGSTOP), 0);
        const auto resume = qScopeGuard([this] { ::kill(pid_t(wizard->processId()), SIGCONT); });
        for (int start = 1; start <= 8; ++start) {
            QProcess later;
            later.setProcessEnvironment(wizardEnvironment());
            later.start(programFolder() + QStringLiteral("/VantorelWizard"), {});
            QVERIFY2(later.waitForFinished(5000), qPrintable(QStringLiteral("start %1 hung").arg(start)));
            QCOMPARE(later.exitCode(), 0);
        }
        QVERIFY(!QFile::exists(settingsFile()));
        QVERIFY(!QFile::exists(programFolder() + QStringLiteral("/ran.txt")));
        ::kill(pid_t(wizard->processId()), SIGCONT);
        clickButton(CancelButton);
        verifyHandOff();
    }

    // One wizard per graphical session: a wizard open on one display does
    // not keep a start on another display from showing its own.
    void eachDisplayHasAWizardOfItsOwn()
    {
        XSession other;
        QVERIFY2(other.start(), "no second X session");
        startWizard();
        QProcess second;
        QProcessEnvironment env = wizardEnvironment();
        env.insert(QStringLiteral("DISPLAY"), other.display());
        second.setProcessEnvironment(env);
        second.start(programFolder() + QStringLiteral("/VantorelWizard"), {});
        QVERIFY(second.waitForStarted(5000));
        const QString secondWindow = other.waitForWindow(QStringLiteral("Vantorel Wizard"));
        QVERIFY2(!secondWindow.isEmpty(), "the start on the other display showed no window");
        QVERIFY(second.state() == QProcess::Running);
        // Each ends on its own Cancel.
        other.key({QStringLiteral("Escape")});
        QVERIFY(second.waitForFinished(5000));
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(wizard->state() == QProcess::Running);
        clickButton(CancelButton);
        QVERIFY(wizard->waitForFinished(5000));
        QCOMPARE(wizard->exitCode(), 0);
        // Each started the main program: two lines each.
        const auto ranLines = [this] {
            QFile ran(programFolder() + QStringLiteral("/ran.txt"));
            return ran.open(QIODevice::ReadOnly) ? ran.readAll().count('\n') : qsizetype(-1);
        };
        QTRY_COMPARE_WITH_TIMEOUT(ranLines(), qsizetype(4), 5000);
    }

    void noDisplayGivesOneLineAndStatusOne_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("line");
        const QString none = QStringLiteral("VantorelWizard: no display was found.");
        const QString noPlatform =
            QStringLiteral("VantorelWizard: the display platform could not be started.");
        QTest::newRow("nothing named") << QString() << QString() << QString() << none;
        QTest::newRow("xcb, nothing named") << QStringLiteral("xcb") << QString() << QString() << none;
        QTest::newRow("xcb, no server there")
            << QStringLiteral("xcb") << QStringLiteral(":1999") << QString() << none;
        QTest::newRow("a platform plugin that is not there")
            << QStringLiteral("nosuchplatform") << QString() << QString() << noPlatform;
        // Said in the desktop's language, though no application exists yet.
        QTest::newRow("nothing named, German")
            << QString() << QString() << QStringLiteral("de")
            << QStringLiteral("VantorelWizard: es wurde keine Anzeige gefunden.");
        QTest::newRow("no platform plugin, German")
            << QStringLiteral("nosuchplatform") << QString() << QStringLiteral("de")
            << QStringLiteral("VantorelWizard: die Anzeigeplattform konnte nicht gestartet werden.");
    }

    void noDisplayGivesOneLineAndStatusOne()
    {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, language);
        QFETCH(QString, line);
        QProcessEnvironment env = wizardEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        if (!platform.isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        if (!language.isEmpty()) {
            env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
            env.insert(QStringLiteral("LANGUAGE"), language);
        }
        QProcess run;
        run.setProcessEnvironment(env);
        run.start(QStringLiteral(VANTOREL_EXECUTABLE), {});
        QVERIFY(run.waitForFinished(10000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 1);
        const QStringList lines =
            QString::fromLocal8Bit(run.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines, QStringList{line});
        QVERIFY(run.readAllStandardOutput().isEmpty());
        QVERIFY(!QFile::exists(settingsFile()));
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
