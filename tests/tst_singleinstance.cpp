#include "platform/desktopsingleinstance.h"

#include <QDir>
#include <QFile>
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
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            DesktopSingleInstance holder(QStringLiteral("Vantorel Wizard"), folder());
            const char held = holder.Claim() ? '1' : '0';
            (void)::write(ready[1], &held, 1);
            ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        char held = 0;
        QCOMPARE(::read(ready[0], &held, 1), ssize_t(1));
        ::close(ready[0]);
        QCOMPARE(held, '1');
        {
            DesktopSingleInstance whileHeld(QStringLiteral("Vantorel Wizard"), folder());
            QVERIFY(!whileHeld.Claim());
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        DesktopSingleInstance next(QStringLiteral("Vantorel Wizard"), folder());
        QVERIFY(next.Claim());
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
