#include "platform/desktopsingleinstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// Seams in the system calls, to run a step of another wizard at the moment
// that matters: before the next lock is taken, before a file is removed.
namespace {
std::function<void()> beforeNextLock;
std::function<void(const char *)> beforeUnlink;
} // namespace

extern "C" int flock(int fd, int operation)
{
    if (const auto action = std::exchange(beforeNextLock, nullptr))
        action();
    return int(::syscall(SYS_flock, fd, operation));
}

extern "C" int unlink(const char *path)
{
    if (beforeUnlink)
        beforeUnlink(path);
    return int(::syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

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
        // One display, however it is spelt: "unix" or no host is this machine.
        QTest::newRow("X display on unix") << "xcb" << QStringList{"DISPLAY=unix:347"} << ":347";
        QTest::newRow("X display with leading zeros") << "xcb" << QStringList{"DISPLAY=:0347"} << ":347";
        QTest::newRow("X display by protocol") << "xcb" << QStringList{"DISPLAY=unix/:347"} << ":347";
        QTest::newRow("X display, screen 0") << "xcb" << QStringList{"DISPLAY=:347.0"} << ":347";
        QTest::newRow("X display 0 as 00") << "xcb" << QStringList{"DISPLAY=:00.1"} << ":0";
        QTest::newRow("X display 0") << "xcb" << QStringList{"DISPLAY=unix:0"} << ":0";
        QTest::newRow("remote X display by protocol")
            << "xcb" << QStringList{"DISPLAY=tcp/host:010.2"} << "host:10";
        // Through the network, even to this machine, it may be another server (ssh's).
        QTest::newRow("X display through localhost")
            << "xcb" << QStringList{"DISPLAY=localhost:10"} << "localhost:10";
        QTest::newRow("Wayland display") << "wayland" << both << "wayland-1";
        QTest::newRow("Wayland display by path")
            << "wayland" << QStringList{"WAYLAND_DISPLAY=/run/w 1"} << "_run_w_1";
        QTest::newRow("Wayland display by its path in the runtime folder")
            << "wayland"
            << QStringList{"WAYLAND_DISPLAY=/run/user/1000/wayland-1", "XDG_RUNTIME_DIR=/run/user/1000/"}
            << "wayland-1";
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

    void missingFolderNeverKeepsTheWizardFromRunning()
    {
        const QString place = folder() + QStringLiteral("/missing");
        DesktopSingleInstance first(QStringLiteral("Vantorel Wizard"), place);
        QVERIFY(first.Claim());
        DesktopSingleInstance second(QStringLiteral("Vantorel Wizard"), place);
        QVERIFY(second.Claim());
    }

    // A runtime folder too deep for a socket's address (about 100 bytes):
    // the socket goes to a folder of the user's own in the spare folder,
    // under a short name of the deep path, and a second start still brings
    // the first to the front.
    void deepFolderStillRaisesTheFirst()
    {
        const QString deep = folder() + QStringLiteral("/") + QStringLiteral("d").repeated(120);
        QVERIFY(QDir().mkpath(deep));
        QTemporaryDir spare;
        DesktopSingleInstance first(QStringLiteral("Vantorel Wizard"), deep, QStringLiteral(":7"),
                                    spare.path());
        int raised = 0;
        first.OnRaiseAsked([&raised] { ++raised; });
        QVERIFY(first.Claim());
        DesktopSingleInstance second(QStringLiteral("Vantorel Wizard"), deep, QStringLiteral(":7"),
                                     spare.path());
        QVERIFY(!second.Claim());
        QTRY_COMPARE(raised, 1);

        const QString socket = first.socketPath();
        QVERIFY(QFile::encodeName(socket).size() < 100);
        QCOMPARE(QFileInfo(socket).absolutePath(),
                 spare.path() + QStringLiteral("/VantorelWizard-%1").arg(::geteuid()));
        struct stat info = {};
        QCOMPARE(::lstat(QFile::encodeName(QFileInfo(socket).absolutePath()).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0700u);
        QVERIFY(S_ISSOCK(::lstat(QFile::encodeName(socket).constData(), &info) == 0 ? info.st_mode : 0));
        // Another deep folder, or another display, has a socket of its own.
        DesktopSingleInstance otherDisplay(QStringLiteral("Vantorel Wizard"), deep, QStringLiteral(":8"),
                                           spare.path());
        QVERIFY(otherDisplay.socketPath() != socket);
        first.Release();
        QVERIFY(!QFile::exists(socket));
    }

    // The spare folder's own folder takes the socket only when no other user
    // could have put one there: the user's, a real folder, closed to others.
    void spareFolderOnlyWhenSafe_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("open to everyone") << "mode 0777";
        QTest::newRow("another user's") << "owned by nobody";
        QTest::newRow("a link to a folder") << "link";
    }

    void spareFolderOnlyWhenSafe()
    {
        QFETCH(QString, kind);
        const QString deep = folder() + QStringLiteral("/") + QStringLiteral("d").repeated(120);
        QVERIFY(QDir().mkpath(deep));
        QTemporaryDir spare;
        const QByteArray own =
            QFile::encodeName(spare.path() + QStringLiteral("/VantorelWizard-%1").arg(::geteuid()));
        const QByteArray elsewhere = QFile::encodeName(folder() + QStringLiteral("/elsewhere"));
        if (kind == QLatin1String("link")) {
            QCOMPARE(::mkdir(elsewhere.constData(), 0700), 0);
            QCOMPARE(::symlink(elsewhere.constData(), own.constData()), 0);
        } else {
            QCOMPARE(::mkdir(own.constData(), 0700), 0);
            if (kind.startsWith(QLatin1String("mode")))
                QCOMPARE(::chmod(own.constData(), 0777), 0);
            else if (::chown(own.constData(), 65534, 65534) != 0)
                QSKIP("only root can give a folder to another user");
        }
        DesktopSingleInstance first(QStringLiteral("Vantorel Wizard"), deep, QString(), spare.path());
        int raised = 0;
        first.OnRaiseAsked([&raised] { ++raised; });
        QVERIFY(first.Claim());
        QVERIFY(first.socketPath().isEmpty());
        // Still one wizard; it only cannot be asked for its window.
        DesktopSingleInstance second(QStringLiteral("Vantorel Wizard"), deep, QString(), spare.path());
        QVERIFY(!second.Claim());
        QTest::qWait(50);
        QCOMPARE(raised, 0);
        QVERIFY(QDir(QString::fromLocal8Bit(own)).isEmpty());
        QVERIFY(QDir(QString::fromLocal8Bit(elsewhere)).isEmpty());
    }

    // A wizard that ends normally leaves nothing behind; one that was
    // refused never removes what the holder uses.
    void filesGoAtANormalEnd()
    {
        DesktopSingleInstance first(QStringLiteral("Vantorel Wizard"), folder(), QStringLiteral(":7"));
        int raised = 0;
        first.OnRaiseAsked([&raised] { ++raised; });
        QVERIFY(first.Claim());
        const QStringList held =
            QDir(folder()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        QCOMPARE(held, (QStringList{"VantorelWizard-:7.lock", "VantorelWizard-:7.socket"}));
        {
            DesktopSingleInstance refused(QStringLiteral("Vantorel Wizard"), folder(), QStringLiteral(":7"));
            QVERIFY(!refused.Claim());
            refused.Release();
        }
        QTRY_COMPARE(raised, 1);
        QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), held);
        DesktopSingleInstance later(QStringLiteral("Vantorel Wizard"), folder(), QStringLiteral(":7"));
        QVERIFY(!later.Claim());
        QTRY_COMPARE(raised, 2);

        first.Release();
        QVERIFY(QDir(folder()).isEmpty());
        // Released twice, as an end through the host and then the destructor do.
        first.Release();
        DesktopSingleInstance next(QStringLiteral("Vantorel Wizard"), folder(), QStringLiteral(":7"));
        QVERIFY(next.Claim());
    }

    // A start that opened the lock file just before its holder ended and
    // removed it: the lock it then takes is on a file no later start finds,
    // so it takes the new one instead, and stays the only holder.
    void startMeetsAHolderThatEndsBeforeItLocks()
    {
        auto first = std::make_unique<DesktopSingleInstance>(QStringLiteral("Vantorel Wizard"), folder());
        QVERIFY(first->Claim());
        beforeNextLock = [&first] { first.reset(); };
        DesktopSingleInstance second(QStringLiteral("Vantorel Wizard"), folder());
        int raised = 0;
        second.OnRaiseAsked([&raised] { ++raised; });
        QVERIFY(second.Claim());
        DesktopSingleInstance third(QStringLiteral("Vantorel Wizard"), folder());
        QVERIFY(!third.Claim());
        QTRY_COMPARE(raised, 1);
    }

    // A holder removes its files while it still holds the lock: a start
    // meanwhile is refused, and the next one after it is alone.
    void holderRemovesItsFilesBeforeLettingGo()
    {
        auto first = std::make_unique<DesktopSingleInstance>(QStringLiteral("Vantorel Wizard"), folder());
        QVERIFY(first->Claim());
        const QByteArray lock = QFile::encodeName(folder() + QStringLiteral("/VantorelWizard.lock"));
        std::optional<bool> meanwhile;
        beforeUnlink = [&](const char *path) {
            if (lock != path || meanwhile)
                return;
            DesktopSingleInstance during(QStringLiteral("Vantorel Wizard"), folder());
            meanwhile = during.Claim();
        };
        first.reset();
        beforeUnlink = nullptr;
        QVERIFY(meanwhile.has_value());
        QVERIFY(!*meanwhile);
        DesktopSingleInstance next(QStringLiteral("Vantorel Wizard"), folder());
        QVERIFY(next.Claim());
        DesktopSingleInstance later(QStringLiteral("Vantorel Wizard"), folder());
        QVERIFY(!later.Claim());
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
