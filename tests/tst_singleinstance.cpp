#include "platform/desktopsingleinstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> runtime;

    QString folder() const { return runtime->path(); }

    enum class Holder
    {
        Waits, // for a signal
        Stops, // as a process stopped by SIGSTOP
    };

    // A wizard in another process that holds the place; its process id,
    // or -1 when it could not take the place.
    pid_t startHolder(Holder kind) const
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return -1;
        const pid_t child = ::fork();
        if (child == 0) {
            DesktopSingleInstance holder(QStringLiteral("Vantorel Wizard"), folder());
            const char held = holder.Claim() ? '1' : '0';
            (void)::write(ready[1], &held, 1);
            if (kind == Holder::Stops)
                ::raise(SIGSTOP);
            else
                ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        char held = 0;
        const bool claimed = child > 0 && ::read(ready[0], &held, 1) == 1 && held == '1';
        ::close(ready[0]);
        if (child > 0 && !claimed) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        return claimed ? child : -1;
    }

private Q_SLOTS:
    void init()
    {
        runtime = std::make_unique<QTemporaryDir>();
        QVERIFY(runtime->isValid());
    }

    void secondStartIsRefusedAndRaisesTheFirst()
    {
        DesktopSingleInstance first(QStringLiteral("Vantorel Wizard"), folder());
        int raised = 0;
        first.OnRaiseAsked([&raised] { ++raised; });
        QVERIFY(first.Claim());

        DesktopSingleInstance second(QStringLiteral("Vantorel Wizard"), folder());
        bool secondRaised = false;
        second.OnRaiseAsked([&secondRaised] { secondRaised = true; });
        QVERIFY(!second.Claim());
        QTRY_COMPARE(raised, 1);

        DesktopSingleInstance third(QStringLiteral("Vantorel Wizard"), folder());
        QVERIFY(!third.Claim());
        QTRY_COMPARE(raised, 2);
        QVERIFY(!secondRaised);
    }

    void placeIsFreeOnceTheFirstHasEnded()
    {
        {
            DesktopSingleInstance first(QStringLiteral("Vantorel Wizard"), folder());
            QVERIFY(first.Claim());
        }
        DesktopSingleInstance next(QStringLiteral("Vantorel Wizard"), folder());
        int raised = 0;
        next.OnRaiseAsked([&raised] { ++raised; });
        QVERIFY(next.Claim());
        // The socket the ended holder left behind is the new holder's now.
        DesktopSingleInstance later(QStringLiteral("Vantorel Wizard"), folder());
        QVERIFY(!later.Claim());
        QTRY_COMPARE(raised, 1);
    }

    void killedHolderNeverBlocks()
    {
        const pid_t child = startHolder(Holder::Waits);
        QVERIFY(child > 0);
        {
            DesktopSingleInstance whileHeld(QStringLiteral("Vantorel Wizard"), folder());
            QVERIFY(!whileHeld.Claim());
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        DesktopSingleInstance next(QStringLiteral("Vantorel Wizard"), folder());
        QVERIFY(next.Claim());
    }

    // A first wizard that is stopped never takes the asking connections
    // from its queue; once the queue is full a later start must still end
    // at once, refused, rather than wait for room.
    void stoppedHolderNeverHoldsALaterStart()
    {
        const pid_t child = startHolder(Holder::Stops);
        QVERIFY(child > 0);
        const auto endHolder = qScopeGuard([child] {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        });
        for (int start = 1; start <= 12; ++start) {
            QElapsedTimer clock;
            clock.start();
            DesktopSingleInstance later(QStringLiteral("Vantorel Wizard"), folder());
            QVERIFY2(!later.Claim(), qPrintable(QStringLiteral("start %1 was let in").arg(start)));
            QVERIFY2(clock.elapsed() < 1000,
                     qPrintable(QStringLiteral("start %1 took %2 ms").arg(start).arg(clock.elapsed())));
        }
    }

    // One wizard per graphical session: another display has a place of its own.
    void eachSessionHasItsOwnPlace()
    {
        DesktopSingleInstance first(QStringLiteral("Vantorel Wizard"), folder(), QStringLiteral(":140"));
        int raised = 0;
        first.OnRaiseAsked([&raised] { ++raised; });
        QVERIFY(first.Claim());
        DesktopSingleInstance otherDisplay(QStringLiteral("Vantorel Wizard"), folder(),
                                           QStringLiteral(":141"));
        int otherRaised = 0;
        otherDisplay.OnRaiseAsked([&otherRaised] { ++otherRaised; });
        QVERIFY(otherDisplay.Claim());
        DesktopSingleInstance sameDisplay(QStringLiteral("Vantorel Wizard"), folder(),
                                          QStringLiteral(":140"));
        QVERIFY(!sameDisplay.Claim());
        QTRY_COMPARE(raised, 1);
        QCOMPARE(otherRaised, 0);
    }

    void sessionOfTheDisplayInUse_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("session");
        const QStringList both{QStringLiteral("DISPLAY=:7"), QStringLiteral("WAYLAND_DISPLAY=wayland-1"),
                               QStringLiteral("XDG_SESSION_ID=c3")};
        QTest::newRow("X display") << "xcb" << both << ":7";
        QTest::newRow("X display, one of its screens") << "xcb" << QStringList{"DISPLAY=:7.1"} << ":7";
        QTest::newRow("remote X display") << "xcb" << QStringList{"DISPLAY=host:10.0"} << "host:10";
        QTest::newRow("Wayland display") << "wayland" << both << "wayland-1";
        QTest::newRow("Wayland display by path")
            << "wayland" << QStringList{"WAYLAND_DISPLAY=/run/w 1"} << "_run_w_1";
        QTest::newRow("Wayland without its variable") << "wayland" << QStringList{} << "wayland-0";
        QTest::newRow("another platform: the login session") << "offscreen" << both << "c3";
        QTest::newRow("X without a display: the login session")
            << "xcb" << QStringList{"XDG_SESSION_ID=c3"} << "c3";
        QTest::newRow("nothing known") << "offscreen" << QStringList{} << "";
    }

    void sessionOfTheDisplayInUse()
    {
        QFETCH(QString, platform);
        QFETCH(QStringList, environment);
        QFETCH(QString, session);
        QProcessEnvironment env;
        for (const QString &entry : std::as_const(environment))
            env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
        QCOMPARE(DesktopSingleInstance::sessionOf(platform, env), session);
    }

    void longSessionNamesStayShort()
    {
        QProcessEnvironment env;
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("/run/user/1000/") + QString(200, u'w'));
        const QString session = DesktopSingleInstance::sessionOf(QStringLiteral("wayland"), env);
        QCOMPARE(session.size(), 32);
        DesktopSingleInstance first(QStringLiteral("Vantorel Wizard"), folder(), session);
        QVERIFY(first.Claim());
        DesktopSingleInstance second(QStringLiteral("Vantorel Wizard"), folder(), session);
        QVERIFY(!second.Claim());
    }

    void unusableFolderNeverKeepsTheWizardFromRunning_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing folder") << QStringLiteral("/missing") << false;
        QTest::newRow("socket path past its limit")
            << QStringLiteral("/") + QStringLiteral("d").repeated(120) << true;
    }

    void unusableFolderNeverKeepsTheWizardFromRunning()
    {
        QFETCH(QString, where);
        QFETCH(bool, exists);
        const QString place = folder() + where;
        if (exists)
            QVERIFY(QDir().mkpath(place));
        DesktopSingleInstance first(QStringLiteral("Vantorel Wizard"), place);
        QVERIFY(first.Claim());
        // Where the lock can be taken but no socket made, a second start is
        // still refused; it only cannot ask for the window.
        DesktopSingleInstance second(QStringLiteral("Vantorel Wizard"), place);
        QCOMPARE(second.Claim(), !exists);
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
