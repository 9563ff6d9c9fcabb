// The real program in a real X session, driven as a user drives it.

#include "xsession.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

static void initAssets()
{
    Q_INIT_RESOURCE(assets);
}

namespace {

// Places in the wizard window's client area, in pixels.
const QPoint Background(300, 505);
const QPoint CancelButton(61, 506);
const QPoint NextButton(567, 506);

// The centre of a check box on a panel, from its place in twips.
QPoint checkBoxOnPanel(int left, int top)
{
    return QPoint(left / 15 + 6, (2385 + top) / 15 + 6);
}

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

private:
    XSession x;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<QTemporaryDir> config;
    std::unique_ptr<QProcess> wizard;
    QString window;
    QPoint origin;

    QString programFolder() const { return folder->path() + QStringLiteral("/Program Files; $(echo x) 'v'"); }

    void startWizard(bool withBanner = false)
    {
        QVERIFY(QDir().mkpath(programFolder()));
        const QString executable = programFolder() + QStringLiteral("/VantorelWizard");
        QVERIFY(QFile::copy(QStringLiteral(VANTOREL_EXECUTABLE), executable));
        QVERIFY(QFile::setPermissions(executable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        // The stand-in main program notes where and how it was started.
        const QString standIn = programFolder() + QStringLiteral("/Vantorel.exe");
        {
            QFile script(standIn);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\n{ pwd; echo \"$#\"; } >> \"$(dirname \"$0\")/ran.txt\"\n");
        }
        QVERIFY(QFile::setPermissions(standIn, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        if (withBanner)
            QVERIFY(QFile::copy(QStringLiteral(":/assets/banner.gif"),
                                programFolder() + QStringLiteral("/vantorelbanner.gif")));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), x.display());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config->path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), config->path());
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
        wizard = std::make_unique<QProcess>();
        wizard->setProcessEnvironment(env);
        wizard->setProcessChannelMode(QProcess::ForwardedChannels);
        wizard->start(executable, {});
        QVERIFY(wizard->waitForStarted(5000));

        window = x.waitForWindow(QStringLiteral("Vantorel Wizard"));
        QVERIFY2(!window.isEmpty(), "the wizard window did not show");
        origin = x.windowOrigin(window);
        x.moveTo(origin + Background);
    }

    void clickButton(QPoint button)
    {
        x.moveTo(origin + Background);
        x.moveTo(origin + button);
        x.click();
        x.moveTo(origin + Background);
    }

    void clickAt(QPoint point)
    {
        x.moveTo(origin + point);
        x.click();
    }

    QSettings written() const
    {
        return QSettings(config->path() + QStringLiteral("/Vantorel/Vantorel.ini"), QSettings::IniFormat);
    }

    QString value(const char *key) const
    {
        return written().value(QStringLiteral("UserSettings/") + QLatin1String(key)).toString();
    }

    // The process ended with status 0 and the stand-in ran once, in the
    // wizard's folder and with no arguments.
    void verifyHandOff()
    {
        QVERIFY(wizard->waitForFinished(5000));
        QCOMPARE(wizard->exitStatus(), QProcess::NormalExit);
        QCOMPARE(wizard->exitCode(), 0);
        QFile ran(programFolder() + QStringLiteral("/ran.txt"));
        QTRY_VERIFY_WITH_TIMEOUT(ran.exists() && ran.size() > 0, 5000);
        QTest::qWait(200);
        QVERIFY(ran.open(QIODevice::ReadOnly));
        const QStringList lines =
            QString::fromLocal8Bit(ran.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(QDir(lines[0]).canonicalPath(), QDir(programFolder()).canonicalPath());
        QCOMPARE(lines[1], QStringLiteral("0"));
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
    }

    void cleanup()
    {
        if (wizard && wizard->state() != QProcess::NotRunning) {
            wizard->kill();
            wizard->waitForFinished(3000);
        }
        wizard.reset();
        folder.reset();
        config.reset();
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

    void keyboardAlone()
    {
        // No pointer move and no click: Tab and Space on the check boxes,
        // Enter for Next, Enter for the message box's OK.
        startWizard();
        const auto keys = [this](std::initializer_list<const char *> names) {
            QStringList list;
            for (const char *name : names)
                list << QLatin1String(name);
            x.key(list);
        };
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

    void bannerFilePresent()
    {
        startWizard(true);
        clickButton(CancelButton);
        verifyHandOff();
        QCOMPARE(value("ShowWizardScreen"), QStringLiteral("NO"));
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
