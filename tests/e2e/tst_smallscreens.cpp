// The real program on small screens at the scales that desktops use: shown
// whole at the largest scale that fits, and walked through by mouse.

#include "installedwizard.h"
#include "xsession.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The wizard's client area in pixels at scale 1; the expected size is this times the row's scale,
// e.g. 644x528 × 1.25 = 805x660, which fits 1366x768 where 1.5 (966x792) would not.
const QSize Design(644, 528);

} // namespace

class TestSmallScreens : public QObject
{
    Q_OBJECT

private:
    // Reset in cleanup, process first, so a failed row leaves no wizard on a display about to
    // close.
    std::unique_ptr<XSession> x;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<QProcess> wizard;
    // Set in walkByMouse, together with scale, before the first click; at() reads both.
    QPoint origin;
    qreal scale = 1;

    // Only valid once walkByMouse has made folder.
    QString path(const char *name) const { return folder->path() + QLatin1Char('/') + QLatin1String(name); }

    // A place in the window's client area, given in pixels at scale 1.
    QPoint at(QPoint design) const { return origin + (QPointF(design) * scale).toPoint(); }
    // Each click is approached from the background, so the pointer enters its button afresh rather
    // than arriving from the last one.
    void clickAt(QPoint design)
    {
        x->moveTo(at(QPoint(300, 505))); // the background: every button at rest
        x->moveTo(at(design));
        x->click();
    }
    // Button places in design pixels, scaled by at() at click time.
    void next() { clickAt(QPoint(567, 506)); }
    void back() { clickAt(QPoint(457, 506)); }
    void cancel() { clickAt(QPoint(61, 506)); }
    // A check box on a panel, from its place in twips.
    void tick(int left, int top) { clickAt(QPoint(left / 15 + 6, (2385 + top) / 15 + 6)); }

    // Reads what the wizard wrote under XDG_CONFIG_HOME, which points at path("config"); a missing
    // key yields an empty string.
    QString value(const char *key) const
    {
        return QSettings(path("config/Vantorel/Vantorel.ini"), QSettings::IniFormat)
            .value(QStringLiteral("UserSettings/") + QLatin1String(key))
            .toString();
    }

private Q_SLOTS:
    void cleanup()
    {
        // A row that failed midway can leave the wizard running; kill it and wait so the next row
        // starts clean.
        if (wizard && wizard->state() != QProcess::NotRunning) {
            wizard->kill();
            wizard->waitForFinished(3000);
        }
        wizard.reset();
        x.reset();
        folder.reset();
    }

    void walkByMouse_data()
    {
        QTest::addColumn<QSize>("screen");
        // 96 dots per inch is 100 %, 120 is 125 %, and so on.
        QTest::addColumn<int>("dotsPerInch");
        QTest::addColumn<QString>("rounding");
        QTest::addColumn<qreal>("expected");
        QTest::newRow("1024x768 at 100 %") << QSize(1024, 768) << 96 << QString() << 1.0;
        // At 125 % the height would be 660, over 600, so the wizard falls to 1.0 (528).
        QTest::newRow("1024x600 at 125 %") << QSize(1024, 600) << 120 << QString() << 1.0;
        QTest::newRow("1366x768 at 150 %") << QSize(1366, 768) << 144 << QString() << 1.25;
        // 2.0 gives height 1056 > 1024; 1.75 gives 924, which fits.
        QTest::newRow("1280x1024 at 200 %") << QSize(1280, 1024) << 192 << QString() << 1.75;
        // Where the window fits, the desktop's scale stands, exactly also
        // where Qt is asked to round it.
        QTest::newRow("1920x1200 at 150 %") << QSize(1920, 1200) << 144 << QString() << 1.5;
        QTest::newRow("1920x1200 at 125 %, rounding")
            << QSize(1920, 1200) << 120 << QStringLiteral("Round") << 1.25;
        QTest::newRow("1920x1200 at 150 %, rounding")
            << QSize(1920, 1200) << 144 << QStringLiteral("Round") << 1.5;
    }

    void walkByMouse()
    {
        QFETCH(QSize, screen);
        QFETCH(int, dotsPerInch);
        QFETCH(QString, rounding);
        QFETCH(qreal, expected);

        x = std::make_unique<XSession>();
        QVERIFY2(x->start(screen, dotsPerInch), "no X session: Xvfb, openbox and xdotool are needed");
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(path("config")));
        const QString executable = InstalledWizard::install(folder->path());
        QVERIFY(!executable.isEmpty());
        QVERIFY(InstalledWizard::writeStandIn(folder->path(), "echo ran >> \"$(dirname \"$0\")/ran.txt\"\n"));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), x->display());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("config"));
        // Removing these leaves the screen's dots per inch as the only scale input.
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));
        env.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
        // An empty rounding column means Qt's default policy, not an empty setting.
        if (rounding.isEmpty())
            env.remove(QStringLiteral("QT_SCALE_FACTOR_ROUNDING_POLICY"));
        else
            env.insert(QStringLiteral("QT_SCALE_FACTOR_ROUNDING_POLICY"), rounding);
        wizard = std::make_unique<QProcess>();
        wizard->setProcessEnvironment(env);
        wizard->start(executable, {});
        QVERIFY(wizard->waitForStarted(5000));
        const QString window = x->waitForWindow(QStringLiteral("Vantorel Wizard"));
        QVERIFY2(!window.isEmpty(), "the wizard window did not show");

        // Shown at the scale expected, its whole frame on the screen once the
        // window manager has framed it.
        const QSize client = (QSizeF(Design) * expected).toSize();
        QCOMPARE(x->windowSize(window), client);
        QRect frame;
        // First wait until the frame is taller than the client area, i.e. the window manager has
        // added its decoration; only then is checking the frame against the screen meaningful.
        QTRY_VERIFY_WITH_TIMEOUT((frame = x->frameRect(window, client)).height() > client.height(), 5000);
        QTRY_VERIFY2_WITH_TIMEOUT(QRect(QPoint(0, 0), screen).contains(frame = x->frameRect(window, client)),
                                  qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                                 .arg(frame.x())
                                                 .arg(frame.y())
                                                 .arg(frame.width())
                                                 .arg(frame.height())),
                                  5000);
        // From here on every click goes through at(), so origin and scale must match the shown
        // window.
        origin = x->windowOrigin(window);
        scale = expected;

        // Every page by mouse, Back included: a Back that missed would put
        // every later click on the wrong page.
        next();
        tick(825, 1170); // chkIEFavSheild
        next();
        back();
        // Four more Next clicks from the page Back returned to.
        for (int step = 2; step <= 5; ++step)
            next();
        tick(840, 3855); // chkVeiwNews
        next();
        tick(255, 1365); // chkAutomaticScanYesOrNo
        next();
        cancel();

        // Cancel on the last page still exits with code 0 and starts the main program.
        QVERIFY(wizard->waitForFinished(5000));
        QCOMPARE(wizard->exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path("ran.txt")), 5000);
        QCOMPARE(value("chkIEFavSheild"), QStringLiteral("1"));
        // A box never clicked is written as "0", so this checks that the ticks landed on their own
        // boxes only.
        QCOMPARE(value("chkIETrackingCookieShiled"), QStringLiteral("0"));
        QCOMPARE(value("chkVeiwNews"), QStringLiteral("1"));
        QCOMPARE(value("chkAutomaticScanYesOrNo"), QStringLiteral("1"));
        QCOMPARE(value("Day"), QStringLiteral("0"));
        QCOMPARE(value("ShowWizardScreen"), QStringLiteral("NO"));
    }
};

// The test process itself needs no GUI; it drives the wizard through the X session.
QTEST_GUILESS_MAIN(TestSmallScreens)
#include "tst_smallscreens.moc"
