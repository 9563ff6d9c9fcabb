/*
 * Checks DesktopHost against the running Linux system: ending the process, telling ordinary files
 * from other kinds, starting a program by its exact path, recognising folders, and waiting for
 * events. initTestCase fills a temporary folder with a file, a symbolic link, a directory, a FIFO
 * and a Unix socket, and the Dir rows query those. Tests that watch a process end or watch for
 * started children use fork, waitpid and /proc. The wait test measures wall time, thread CPU time
 * and wake-ups to tell sleeping from polling.
 */
#include "platform/desktophost.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWindow>

#include <climits>
#include <ctime>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The processes whose parent is this one, ended ones not yet reaped included.
QSet<pid_t> childProcesses()
{
    QSet<pid_t> found;
    const QByteArray self = QByteArray::number(::getpid());
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        // A process that ends during the scan vanishes from /proc and is skipped.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...", where the name may hold blanks and brackets.
        const QByteArray text = stat.readAll();
        // Fields are taken after the last ')' plus one space, so field 0 is the state and field 1
        // the parent pid.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.value(1) == self)
            found << pid_t(entry.toInt());
    }
    return found;
}

} // namespace

class TestDesktopHost : public QObject
{
    Q_OBJECT

private:
    // Shared by every test and filled once in initTestCase.
    QTemporaryDir dir;
    DesktopHost host;

    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Counts only the calling thread's CPU time, so the wait test measures its own thread and not
    // the worker it starts.
    static qint64 threadCpuMilliseconds()
    {
        timespec ts{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        // For example, 2 s and 350000000 ns give 2350 ms.
        return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
    }

private Q_SLOTS:
    // The end runs what it was given (the one-wizard lock's removal), then
    // ends the process with status 0.
    void endRunsItsTidyingFirst()
    {
        QTemporaryDir dir;
        const QByteArray mark = QFile::encodeName(dir.filePath(QStringLiteral("tidied")));
        const pid_t child = ::fork();
        // The child ends inside End, and AtEnd's callback must run first so that the mark file is
        // there for the parent to find.
        if (child == 0) {
            DesktopHost host;
            // O_CREAT creates the mark file; the descriptor is closed at once.
            host.AtEnd([&mark] { ::close(::open(mark.constData(), O_CREAT | O_WRONLY, 0600)); });
            host.End();
        }
        QVERIFY(child > 0);
        int status = 0;
        // waitpid reaps the child and gives its status; the test expects a normal exit with code
        // 0.
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QVERIFY(QFile::exists(QFile::decodeName(mark)));
    }

    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QFile file(path("banner.gif"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("GIF89a");
        file.close();
        // A directory whose name looks like a picture, to show that Dir does not go by the name.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.gif")));
        QCOMPARE(::mkfifo(QFile::encodeName(path("fifo.gif")).constData(), 0600), 0);
        // A symbolic link to the ordinary file, which Dir must follow.
        QVERIFY(QFile::link(path("banner.gif"), path("link.gif")));

        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray socketPath = QFile::encodeName(path("socket.gif"));
        // sun_path has a fixed size, so a temporary path that is too long is caught before the
        // copy.
        QVERIFY(size_t(socketPath.size()) < sizeof(address.sun_path));
        qstrcpy(address.sun_path, socketPath.constData());
        // bind creates the socket file, and the file stays in place after the descriptor is
        // closed.
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
        ::close(fd);
    }

    void dirFindsOrdinaryFilesOnly_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("found");
        QTest::newRow("ordinary file") << path("banner.gif") << true;
        QTest::newRow("link to an ordinary file") << path("link.gif") << true;
        QTest::newRow("directory") << path("folder.gif") << false;
        QTest::newRow("fifo") << path("fifo.gif") << false;
        QTest::newRow("socket") << path("socket.gif") << false;
        // /dev/null is a character device present on any Linux system.
        QTest::newRow("device") << QStringLiteral("/dev/null") << false;
        QTest::newRow("missing") << path("missing.gif") << false;
        QTest::newRow("empty path") << QString() << false;
    }

    void dirFindsOrdinaryFilesOnly()
    {
        QFETCH(QString, path);
        QFETCH(bool, found);
        QCOMPARE(host.Dir(path), found);
    }

    void startsExactlyTheFileInAFolderWithShellCharacters()
    {
        // A folder name that a shell would split, quote, substitute or chain.
        const QString folder =
            dir.filePath(QStringLiteral("Program Files; touch pwned $(touch pwned2) 'q\" &"));
        // The name holds a semicolon, $( ), quotes and an ampersand; if it passed through a shell,
        // the marker files would be created.
        QVERIFY(QDir().mkpath(folder));
        const QString program = folder + QStringLiteral("/Vantorel.exe");
        {
            QFile script(program);
            QVERIFY(script.open(QIODevice::WriteOnly));
            // The script writes its working directory and its argument count next to itself.
            script.write("#!/bin/sh\n{ pwd; echo \"$#\"; } > \"$(dirname \"$0\")/ran.txt\"\n");
        }
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        // A null window handle is passed, and the folder is the working directory the program is
        // started in.
        host.StartProgram(WId(0), program, folder);

        QFile ran(folder + QStringLiteral("/ran.txt"));
        // The program runs apart from this call, so the test waits up to 10 s for its output.
        QTRY_VERIFY_WITH_TIMEOUT(ran.exists() && ran.size() > 0, 10000);
        QVERIFY(ran.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLocal8Bit(ran.readAll()).split(QLatin1Char('\n'));
        // canonicalPath resolves links, so the comparison holds even when the temporary folder
        // sits behind one.
        QCOMPARE(QDir(lines.value(0)).canonicalPath(), QDir(folder).canonicalPath());
        // Zero arguments shows that the path was not split into words.
        QCOMPARE(lines.value(1), QStringLiteral("0"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pwned"))));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/pwned2")));
        // No file matching pwned* may exist anywhere in the temporary folder.
        QVERIFY(QDir(dir.path()).entryList({QStringLiteral("pwned*")}).isEmpty());
    }

    // With no main program there, the call starts nothing, says nothing and
    // shows nothing, and returns at once, so that the hand-off goes on.
    void missingProgramIsIgnored()
    {
        // Whatever the call starts, a shell or a launcher that detaches from
        // its starter included, becomes this process's child meanwhile.
        QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        // Children that already existed are left out of the count below.
        const QSet<pid_t> before = childProcesses();
        // Any warning at all, whatever its text, fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

        QElapsedTimer clock;
        clock.start();
        host.StartProgram(WId(0), path("Vantorel.exe"), dir.path());
        // Measured before the 300 ms pause, which only gives a started process time to appear.
        const qint64 took = clock.elapsed();
        QTest::qWait(300);

        const QSet<pid_t> started = childProcesses() - before;
        ::prctl(PR_SET_CHILD_SUBREAPER, 0);
        // Any process that was started is killed and reaped before the checks, so a failure leaves
        // nothing running.
        for (const pid_t pid : started) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        QVERIFY2(started.isEmpty(), "a process was started");
        for (const QWindow *window : QGuiApplication::topLevelWindows())
            QVERIFY2(!window->isVisible(), qPrintable(window->title()));
        QVERIFY2(took < 1000, qPrintable(QStringLiteral("the call took %1 ms").arg(took)));
    }

    void folderIsKnownOnlyWhenItsTextNamesIt_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("known");
        // A name that is not valid UTF-8 reads back with stand-in characters.
        const QByteArray notText = QFile::encodeName(dir.path()) + "/caf\xe9 \xff";
        // Made here so the row names a real folder whose name bytes are not valid UTF-8, which
        // decodeName cannot return exactly.
        QCOMPARE(::mkdir(notText.constData(), 0700), 0);
        QTest::newRow("folder") << dir.path() << true;
        QTest::newRow("name not valid UTF-8") << QFile::decodeName(notText) << false;
        // PATH_MAX copies of /x add twice PATH_MAX characters, well past the limit.
        QTest::newRow("path past the limit") << dir.path() + QStringLiteral("/x").repeated(PATH_MAX) << false;
        QTest::newRow("file") << path("banner.gif") << false;
        QTest::newRow("empty") << QString() << false;
    }

    void folderIsKnownOnlyWhenItsTextNamesIt()
    {
        QFETCH(QString, folder);
        QFETCH(bool, known);
        // A known folder comes back exactly as given; anything else comes back as an empty string.
        QCOMPARE(DesktopHost::KnownFolder(folder), known ? folder : QString());
    }

    // What cannot run goes to the desktop's opener, and there is none here:
    // nothing runs and nothing is printed.
    void programThatCannotRunIsHandedOverSilently_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("folder") << true;
        QTest::newRow("file without the run bit") << false;
    }

    void programThatCannotRunIsHandedOverSilently()
    {
        QFETCH(bool, folder);
        QTemporaryDir programDir;
        QVERIFY(programDir.isValid());
        const QString program = programDir.filePath(QStringLiteral("Vantorel.exe"));
        const QString ran = programDir.filePath(QStringLiteral("ran.txt"));
        // Either a directory sits at the program's path or a script lacks the execute bit; neither
        // can be run directly.
        if (folder) {
            QVERIFY(QDir().mkpath(program));
        } else {
            QFile script(program);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/ran.txt\"\n");
            script.close();
            QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner));
        }

        // Any warning during the hand-off fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        host.StartProgram(WId(0), program, programDir.path());
        // Leaves time for an opener or the script to run, if either were started.
        QTest::qWait(300);
        QVERIFY(!QFile::exists(ran));

        // Messages outside the hand-off still reach the handler.
        QTest::ignoreMessage(QtWarningMsg, "after the hand-off");
        qWarning("after the hand-off");
    }

    void waitSleepsUntilAnEventOrItsBound_data()
    {
        QTest::addColumn<int>("eventAfterMs"); // -1: none comes; 0: one is already pending
        QTest::addColumn<int>("boundMs");
        QTest::newRow("nothing comes") << -1 << 300;
        QTest::newRow("a thread ends after 200 ms") << 200 << 5000;
        QTest::newRow("an event is pending") << 0 << 5000;
    }

    // The banner's wait: its end comes as the reader thread's queued signal.
    void waitSleepsUntilAnEventOrItsBound()
    {
        QFETCH(int, eventAfterMs);
        QFETCH(int, boundMs);
        bool arrived = false;
        QObject receiver;
        QThread *thread = nullptr;
        // A worker thread whose finished signal, queued to receiver in this thread, is the event
        // being waited for.
        if (eventAfterMs >= 0) {
            thread = QThread::create([eventAfterMs] { QThread::msleep(eventAfterMs); });
            connect(thread, &QThread::finished, &receiver, [&arrived] { arrived = true; });
            thread->start();
            // For 0, the thread has ended before the first wait, so its signal is already pending.
            if (eventAfterMs == 0)
                QVERIFY(thread->wait(5000));
        }

        QElapsedTimer clock;
        clock.start();
        const qint64 cpuBefore = threadCpuMilliseconds();
        int waits = 0;
        // Each pass waits for whatever time is left. For example, a wait that returns at 120 ms of
        // a 300 ms bound leaves 180 ms for the next pass.
        for (qint64 left = boundMs; !arrived && left > 0; left = boundMs - clock.elapsed()) {
            host.WaitForEvents(left);
            ++waits;
        }
        const qint64 elapsed = clock.elapsed();
        const qint64 cpu = threadCpuMilliseconds() - cpuBefore;
        if (thread) {
            QVERIFY(thread->wait(5000));
            delete thread;
        }

        const QByteArray figures = QByteArray::number(elapsed) + " ms, " + QByteArray::number(cpu) +
                                   " ms of CPU, " + QByteArray::number(waits) + " waits";
        QVERIFY2(arrived == (eventAfterMs >= 0), figures);
        // With no event, the loop must use the whole bound, less 1 ms for timer rounding. With an
        // event, it must end after the event but before half the bound, which is 2500 ms in the
        // 5000 ms rows.
        if (eventAfterMs < 0)
            QVERIFY2(elapsed >= boundMs - 1, figures);
        else
            QVERIFY2(elapsed >= eventAfterMs - 1 && elapsed < boundMs / 2, figures);
        // Sleeping, not polling: a handful of wake-ups and next to no CPU.
        QVERIFY2(waits <= 10, figures);
        // For example, 300 ms of waiting may use at most 50 ms of CPU.
        QVERIFY2(cpu <= 20 + elapsed / 10, figures);
    }

    void productNameAndFolder()
    {
        QCOMPARE(host.ProductName(), QStringLiteral("Vantorel"));
        // AppPath is the directory that holds the running executable.
        QCOMPARE(host.AppPath(), QCoreApplication::applicationDirPath());
        QCOMPARE(host.PathSeparator(), QStringLiteral("/"));
    }
};

// A GUI application, as the desktop opener is only reached from one.
QTEST_MAIN(TestDesktopHost)
#include "tst_desktophost.moc"
