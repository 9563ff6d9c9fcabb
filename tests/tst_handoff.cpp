/*
 * Checks HandOff::Run against a FakeHost that records each program start, counts event pumps and
 * logs calls in order. A run starts the main program from the host's application folder, pumps
 * events until the count reaches 2000, then ends. An empty folder skips the start but not the
 * wait, and a second run made from inside the wait starts nothing.
 */
#include "fakehost.h"
#include "wizard/handoff.h"

#include <QTest>

class TestHandOff : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsTheMainProgramThenWaitsThenEnds()
    {
        QStringList log;
        FakeHost host(log);
        HandOff handOff(host);
        // The window handle given to Run comes back unchanged in the recorded start.
        handOff.Run(WId(42));

        QCOMPARE(host.starts.size(), 1);
        QCOMPARE(host.starts[0].window, WId(42));
        // With no folder set by the test, the fake's folder is "/opt/vantorel", so the file is
        // that folder, the separator and "Vantorel.exe".
        QCOMPARE(host.starts[0].file, QStringLiteral("/opt/vantorel/Vantorel.exe"));
        QCOMPARE(host.starts[0].directory, QStringLiteral("/opt/vantorel"));
        // The process ends in the pass with the counter at 2000, before that
        // pass pumps the events: 2000 pumps in all.
        QCOMPARE(host.doEventsCallsAtEnd, 2000);
        // Equal counts show that no pump happens after the end.
        QCOMPARE(host.doEventsCalls, 2000);
        QCOMPARE(host.endCalls, 1);
        QCOMPARE(log, (QStringList{"start /opt/vantorel/Vantorel.exe", "end"}));
    }

    void folderTextIsUsedAsItStands_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("file");
        QTest::newRow("unix") << "/opt/vantorel"
                              << "/"
                              << "/opt/vantorel/Vantorel.exe";
        // The folder is joined as given: a trailing "/" plus the separator gives
        // "/opt/vantorel//Vantorel.exe", and the drive root "C:\" gives a doubled backslash.
        QTest::newRow("unix, trailing separator") << "/opt/vantorel/"
                                                  << "/"
                                                  << "/opt/vantorel//Vantorel.exe";
        QTest::newRow("windows") << "C:\\Program Files\\Vantorel"
                                 << "\\"
                                 << "C:\\Program Files\\Vantorel\\Vantorel.exe";
        QTest::newRow("windows drive root") << "C:\\"
                                            << "\\"
                                            << "C:\\\\Vantorel.exe";
    }

    void folderTextIsUsedAsItStands()
    {
        QFETCH(QString, folder);
        QFETCH(QString, separator);
        QFETCH(QString, file);
        QStringList log;
        FakeHost host(log);
        host.appPath = folder;
        host.separator = separator;
        HandOff(host).Run(WId(1));
        QCOMPARE(host.starts.size(), 1);
        QCOMPARE(host.starts[0].file, file);
        QCOMPARE(host.starts[0].directory, folder);
    }

    void unknownFolderStartsNothingButStillEnds()
    {
        QStringList log;
        FakeHost host(log);
        // With an empty folder nothing is started, yet the full wait and the end still happen.
        host.appPath.clear();
        HandOff(host).Run(WId(1));
        QVERIFY(host.starts.isEmpty());
        QCOMPARE(host.doEventsCallsAtEnd, 2000);
        QCOMPARE(log, QStringList{"end"});
    }

    void secondHandOffDuringTheWaitStartsNothing()
    {
        QStringList log;
        FakeHost host(log);
        HandOff handOff(host);
        int nested = 0;
        // This is the hook the fake calls as it pumps; nested++ == 0 keeps the inner Run to a
        // single call.
        host.onDoEvents = [&] {
            // A Cancel clicked while the first hand-off waits.
            if (host.doEventsCalls == 10 && nested++ == 0)
                handOff.Run(WId(1));
        };
        handOff.Run(WId(1));

        QCOMPARE(nested, 1);
        QCOMPARE(host.starts.size(), 1);
        QCOMPARE(host.endCalls, 1);
        // One start, one end, and that end still at the 2000th pump: the inner run neither started
        // the program again nor ended the wait.
        QCOMPARE(host.doEventsCallsAtEnd, 2000);
    }
};

QTEST_GUILESS_MAIN(TestHandOff)
#include "tst_handoff.moc"
