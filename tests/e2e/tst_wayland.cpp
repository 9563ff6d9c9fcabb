// The real program in a Wayland session (weston), driven as a user drives it.

#include "installedwizard.h"
#include "westonsession.h"

#include "controls/pictures.h"

#include <QDeadlineTimer>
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
// The desktop beside the window.
const QPoint Outside(-40, 300);
// A button of the wizard: where to click it, and its hover picture's place.
struct Button
{
    QPoint at;
    QPoint picture;
    Picture hover;
};
const Button CancelButton{{61, 506}, {11, 496}, Picture::CancelHover};
const Button NextButton{{567, 506}, {528, 496}, Picture::NextHover};
const QPoint AutoScanCheckBox(255 / 15 + 6, (2385 + 1365) / 15 + 6);
const QPoint DayList(2130 / 15 + 40, (2385 + 2820) / 15 + 10);
// The date picker's drop-down button, in the row laid out for "Dated".
const QPoint CalendarButton(385, (2385 + 2805) / 15 + 11);

// Places in the message box, in pixels.
const QPoint BoxStrip(225, 15);
const QPoint BoxBackground(225, 100);
const QPoint BoxOk(214, 148);
const QSize BoxSize(450, 165);

const QPoint Nowhere(-1, -1);

// The picture's opaque pixels are on the screen at that place, except
// under the pointer, which the compositor draws into the screenshot.
bool shows(const QImage &screen, const QImage &picture, QPoint at, QPoint pointer)
{
    const QRect cursor(pointer - QPoint(2, 2), QSize(40, 40));
    const QImage part = picture.convertToFormat(QImage::Format_ARGB32);
    if (!screen.rect().contains(QRect(at, part.size())))
        return false;
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            const QPoint on = at + QPoint(x, y);
            if (qAlpha(part.pixel(x, y)) == 255 && !cursor.contains(on) &&
                screen.pixel(on) != part.pixel(x, y))
                return false;
        }
    }
    return true;
}

} // namespace

class TestWayland : public QObject
{
    Q_OBJECT

private:
    WestonSession session;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<QTemporaryDir> config;
    std::unique_ptr<QProcess> wizard;
    QPoint origin; // the wizard's client area on the screen

    // Pieces of the windows that no page, pointer or key changes: a stretch
    // of the strip under the banner, and of the box's ground beside OK.
    struct Landmark
    {
        QImage picture;
        QPoint place; // in its window's client area
    };
    Landmark strip;
    Landmark boxGround;

    const XSession &x() const { return session.x(); }
    QString programFolder() const { return folder->path() + QStringLiteral("/Program Files"); }

    QProcessEnvironment waylandEnvironment() const
    {
        QProcessEnvironment env = session.clientEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config->path());
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
        return env;
    }

    void startWizard(const QProcessEnvironment &env)
    {
        const QString executable = InstalledWizard::install(programFolder());
        QVERIFY(!executable.isEmpty());
        // The stand-in main program notes where, how and on which platform
        // setting it was started.
        QVERIFY(InstalledWizard::writeStandIn(
            programFolder(),
            "{ pwd; echo \"$#\"; echo \"${QT_QPA_PLATFORM-unset}\"; } >> \"$(dirname \"$0\")/ran.txt\"\n"));

        wizard = std::make_unique<QProcess>();
        wizard->setProcessEnvironment(env);
        wizard->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        wizard->setWorkingDirectory(programFolder());
        wizard->start(executable, {});
        QVERIFY(wizard->waitForStarted(5000));
    }

    // Waits until the landmark shows whole on the screen; the top-left
    // corner of its window's client area, or Nowhere.
    QPoint waitFor(const Landmark &landmark, int timeoutMs = 10000) const
    {
        const QDeadlineTimer deadline(timeoutMs);
        do {
            const QPoint found = WestonSession::find(session.screenshot(), landmark.picture);
            if (found != Nowhere)
                return found - landmark.place;
            QTest::qWait(100);
        } while (!deadline.hasExpired());
        keepScreenshot();
        return Nowhere;
    }

    // For a look at what the screen showed when a test failed.
    void keepScreenshot() const
    {
        const QString path = QDir::temp().filePath(
            QStringLiteral("tst_wayland-%1.png").arg(QString::fromLatin1(QTest::currentTestFunction())));
        if (session.screenshot().save(path))
            qInfo("screenshot kept as %s", qPrintable(path));
    }

    QPoint boxNow() const
    {
        const QPoint found = WestonSession::find(session.screenshot(), boxGround.picture);
        return found == Nowhere ? Nowhere : found - boxGround.place;
    }

    void startOnWayland()
    {
        startWizard(waylandEnvironment());
        origin = waitFor(strip);
        QVERIFY2(origin != Nowhere, "the wizard window did not show");
        // Whole on the screen, below the shell's panel.
        const QRect screen(QPoint(0, 0), WestonSession::outputSize());
        QVERIFY(screen.contains(QRect(origin, QSize(644, 528))));
        x().moveTo(origin + Background);
    }

    // From the background onto the button, as a user does, until the button
    // shows its hover picture (the way in is lost while a pop-up is still
    // closing), then a click.
    void clickButton(const Button &button)
    {
        const QImage hover = Pictures::load(button.hover, 1).toImage();
        const QDeadlineTimer deadline(10000);
        bool hovered = false;
        for (int attempt = 0; !hovered && !deadline.hasExpired(); ++attempt) {
            // A pop-up closed by a key can leave the window without the
            // pointer: until the pointer leaves it and comes back, or, where
            // the compositor still holds the pop-up's grab, until a click
            // ends that grab.  The window's background takes a click for
            // nothing.
            x().moveTo(origin + (attempt % 3 == 1 ? Outside : Background));
            if (attempt % 3 == 2)
                x().click();
            x().moveTo(origin + button.at);
            QTest::qWait(100);
            hovered = shows(session.screenshot(), hover, origin + button.picture, origin + button.at);
        }
        if (!hovered)
            keepScreenshot();
        QVERIFY2(hovered, "the button did not show its hover picture");
        x().click();
        x().moveTo(origin + Background);
    }

    void clickAt(QPoint point)
    {
        x().moveTo(origin + point);
        x().click();
    }

    // On to the schedule page, the automatic scan ticked and "Dated" chosen
    // with the keyboard in the open day list.
    void toDatedSchedule()
    {
        for (int step = 1; step <= 6; ++step)
            clickButton(NextButton);
        clickAt(AutoScanCheckBox);
        clickAt(DayList);
        x().key({QStringLiteral("End"), QStringLiteral("Return")});
        // The list's surface goes a moment after the key: the pointer's
        // next way onto the window starts after that, as a user's would.
        QTest::qWait(1500);
    }

    QString value(const char *key) const
    {
        const QSettings written(config->path() + QStringLiteral("/Vantorel/Vantorel.ini"),
                                QSettings::IniFormat);
        return written.value(QStringLiteral("UserSettings/") + QLatin1String(key)).toString();
    }

    // The process ended with status 0 and the stand-in ran once, in the
    // wizard's folder, with no arguments and with the platform setting that
    // the wizard was given (none: "unset").
    void verifyHandOff(const QString &platform)
    {
        QVERIFY(wizard->waitForFinished(10000));
        QCOMPARE(wizard->exitStatus(), QProcess::NormalExit);
        QCOMPARE(wizard->exitCode(), 0);
        const QStringList lines = InstalledWizard::ranLines(programFolder());
        QCOMPARE(lines.size(), 3);
        QCOMPARE(QDir(lines[0]).canonicalPath(), QDir(programFolder()).canonicalPath());
        QCOMPARE(lines[1], QStringLiteral("0"));
        QCOMPARE(lines[2], platform);
    }

private Q_SLOTS:
    void initTestCase()
    {
        initAssets();
        QVERIFY2(session.start(), "no Wayland session: Xvfb, weston and xwininfo are needed");
        const QImage background = Pictures::load(Picture::WindowBackground, 1).toImage();
        strip = {background.copy(20, 10, 64, 16), QPoint(20, 115 + 10)};
        const QImage box = Pictures::load(Picture::MessageBoxBackground, 1).toImage();
        boxGround = {box.copy(12, 132, 120, 24), QPoint(12, 132)};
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

    // Enter and Escape in the open day list and in the open calendar act
    // there only; then Next saves the schedule and Next on the last page
    // ends the wizard with one start of the main program.
    void listAndCalendarKeysThenAWholeWalk()
    {
        startOnWayland();
        toDatedSchedule();
        // Enter picked "Dated" and did not run Next: no message about the
        // missing date, nothing written.
        QCOMPARE(boxNow(), Nowhere);
        QCOMPARE(wizard->state(), QProcess::Running);
        QVERIFY(value("chkAutomaticScanYesOrNo").isEmpty());

        // A date: Tab to the date picker and tick it, then the day after in
        // the calendar, with the keyboard.
        x().key({QStringLiteral("Tab"), QStringLiteral("space")});
        clickAt(CalendarButton);
        QTest::qWait(500);
        x().key({QStringLiteral("Right"), QStringLiteral("Return")});
        QTest::qWait(1000);
        QCOMPARE(wizard->state(), QProcess::Running);
        QVERIFY(value("chkAutomaticScanYesOrNo").isEmpty());

        // Escape closes the open list and does not cancel the wizard.
        clickAt(DayList);
        x().key({QStringLiteral("Escape")});
        QTest::qWait(1000);
        QCOMPARE(wizard->state(), QProcess::Running);
        QVERIFY(value("chkAutomaticScanYesOrNo").isEmpty());

        clickButton(NextButton);
        QCOMPARE(boxNow(), Nowhere);
        clickButton(NextButton);
        verifyHandOff(QStringLiteral("wayland"));
        QCOMPARE(value("chkAutomaticScanYesOrNo"), QStringLiteral("1"));
        QCOMPARE(value("Day"), QStringLiteral("8"));
        QCOMPARE(value("Date"), QStringLiteral("5/17/2002"));
        QCOMPARE(value("Time"), QStringLiteral("5/16/2002"));
        QCOMPARE(value("ShowWizardScreen"), QStringLiteral("NO"));
    }

    // The message box is the wizard's dialog: above it, over it, with its
    // rounded corners showing what lies behind, and dragged by its strip.
    void messageBoxAboveTheWizardAndDragged()
    {
        startOnWayland();
        toDatedSchedule();
        x().moveTo(origin + Background);
        const QImage before = session.screenshot();
        clickButton(NextButton);
        const QPoint box = waitFor(boxGround);
        QVERIFY2(box != Nowhere, "no message box");

        // Its corners are cut away: there the screen shows what it did before.
        const QRect boxRect(box, BoxSize);
        const QImage shown = session.screenshot();
        for (const QPoint corner :
             {boxRect.topLeft(), boxRect.topRight(), boxRect.bottomLeft(), boxRect.bottomRight()})
            QCOMPARE(shown.pixel(corner), before.pixel(corner));

        // Dragged by its strip, to the middle of the wizard.  (Weston places
        // a dialog anywhere; other compositors centre it on its window.)
        const QPoint centred = origin + QPoint((644 - BoxSize.width()) / 2, (528 - BoxSize.height()) / 2);
        x().moveTo(box + BoxStrip);
        x().xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        for (int step = 1; step <= 4; ++step)
            x().moveTo(box + BoxStrip + (centred - box) * step / 4);
        x().xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        QTRY_COMPARE_WITH_TIMEOUT(boxNow(), centred, 5000);

        // A click on the wizard does not bring it above the box, and the
        // wizard takes no input meanwhile (this was Cancel).
        x().moveTo(origin + CancelButton.at);
        const QImage above = session.screenshot();
        x().click();
        QTest::qWait(1000);
        const QRect over(centred, BoxSize);
        QCOMPARE(session.screenshot().copy(over), above.copy(over));
        QCOMPARE(wizard->state(), QProcess::Running);

        // OK closes it; the wizard is still on its page and takes input again.
        x().moveTo(centred + BoxBackground);
        x().moveTo(centred + BoxOk);
        x().click();
        QTRY_COMPARE_WITH_TIMEOUT(boxNow(), Nowhere, 5000);
        clickButton(CancelButton);
        verifyHandOff(QStringLiteral("wayland"));
        QCOMPARE(value("ShowWizardScreen"), QStringLiteral("NO"));
        QVERIFY(value("chkAutomaticScanYesOrNo").isEmpty());
    }

    // Where the Wayland session also offers X11, the wizard runs there,
    // centred as designed; the main program gets the environment unchanged.
    void prefersX11WhereTheSessionOffersIt()
    {
        QProcessEnvironment env = waylandEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("DISPLAY"), x().display());
        startWizard(env);
        const QString window = x().waitForWindow(QStringLiteral("Vantorel Wizard"));
        QVERIFY2(!window.isEmpty(), "no X11 window");
        // No window manager on this display, so no frame: the client area
        // itself is centred.
        const QPoint centred((1024 - 644) / 2, (768 - 528) / 2);
        QTRY_COMPARE_WITH_TIMEOUT(x().windowOrigin(window), centred, 5000);
        origin = centred;
        clickButton(CancelButton);
        verifyHandOff(QStringLiteral("unset"));
    }
};

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
