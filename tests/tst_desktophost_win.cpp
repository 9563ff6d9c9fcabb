/*
 * Tests the Windows side of DesktopHost against a temporary folder that initTestCase fills once
 * with files and folders carrying read-only, archive, hidden and system attributes, plus a folder
 * named with characters outside the ANSI code page. Dir is checked row by row against those
 * entries. StartProgram is checked twice: once by copying an executable built beside the test into
 * the unusual folder and reading the record it writes, and once on a missing program while a
 * watcher thread closes any window and the list of child processes is compared before and after.
 * cleanupTestCase clears the attributes so the temporary folder can be removed.
 */
#include "platform/desktophost.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <qt_windows.h>
#include <tlhelp32.h>

#include <atomic>
#include <memory>

namespace {

// The running processes that this one started.
QSet<DWORD> childProcesses()
{
    QSet<DWORD> found;
    // A snapshot of every process at this moment; if it cannot be taken the set comes back empty,
    // so a failed snapshot looks like no children at all.
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return found;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        // Only direct children match; a process started by a child has the child as its parent and
        // is not counted.
        if (entry.th32ParentProcessID == GetCurrentProcessId())
            found << entry.th32ProcessID;
    }
    CloseHandle(snapshot);
    return found;
}

// Notes each visible window of this process and closes it, so that a modal
// error box cannot hold the call that shows it.
BOOL CALLBACK closeOwnWindow(HWND window, LPARAM shown)
{
    // Runs once for each top-level window that EnumWindows reports; the LPARAM carries a pointer
    // to the atomic flag owned by the test thread.
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId() && IsWindowVisible(window)) {
        reinterpret_cast<std::atomic<bool> *>(shown)->store(true);
        // Posted rather than sent, so the watcher does not wait on a window whose thread is stuck
        // inside a modal loop; returning TRUE keeps the enumeration going over the remaining
        // windows.
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    return TRUE;
}

} // namespace

// The host's Windows services: the file test against the file system's own
// attributes, and the start of the main program through the shell.
class TestDesktopHostWindows : public QObject
{
    Q_OBJECT

private:
    // Every entry the tests use lives here, and the folder is deleted with the test object.
    QTemporaryDir dir;
    // The object under test, shared by all slots, so nothing resets it between them.
    DesktopHost host;

    // Backslash form, because both the host and the Win32 calls below receive these paths.
    QString path(const QString &name) const { return QDir::toNativeSeparators(dir.filePath(name)); }

    static bool setAttributes(const QString &path, DWORD attributes)
    {
        // Sets the attributes and then reads them back, requiring each requested bit to be
        // present; HIDDEN|SYSTEM passes only if both bits stick. The UTF-16 buffer is passed to
        // the wide API so non-ANSI names reach the file system intact.
        return SetFileAttributesW(reinterpret_cast<LPCWSTR>(path.utf16()), attributes) &&
               (GetFileAttributesW(reinterpret_cast<LPCWSTR>(path.utf16())) & attributes) == attributes;
    }

    bool createFile(const QString &name, DWORD attributes)
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("GIF89a");
        file.close();
        // An attribute value of 0 leaves the file with whatever attributes it was created with.
        return attributes == 0 || setAttributes(path(name), attributes);
    }

    bool createFolder(const QString &name, DWORD attributes)
    {
        // mkpath also creates any missing parents; the same 0-means-untouched rule applies.
        return QDir(dir.path()).mkpath(name) && (attributes == 0 || setAttributes(path(name), attributes));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(createFile(QStringLiteral("banner.gif"), 0));
        QVERIFY(createFile(QStringLiteral("readonly.gif"), FILE_ATTRIBUTE_READONLY));
        QVERIFY(createFile(QStringLiteral("archive.gif"), FILE_ATTRIBUTE_ARCHIVE));
        QVERIFY(createFile(QStringLiteral("hidden.gif"), FILE_ATTRIBUTE_HIDDEN));
        QVERIFY(createFile(QStringLiteral("system.gif"), FILE_ATTRIBUTE_SYSTEM));
        QVERIFY(
            createFile(QStringLiteral("hiddensystem.gif"), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
        QVERIFY(createFolder(QStringLiteral("folder.gif"), 0));
        QVERIFY(createFolder(QStringLiteral("hiddenfolder.gif"), FILE_ATTRIBUTE_HIDDEN));
        QVERIFY(createFolder(QStringLiteral("systemfolder.gif"), FILE_ATTRIBUTE_SYSTEM));
        QVERIFY(createFolder(QStringLiteral("Zoë Вантор"), 0));
        // Created after its folder, because QFile does not create parent folders.
        QVERIFY(createFile(QStringLiteral("Zoë Вантор/banner.gif"), 0));
    }

    void cleanupTestCase()
    {
        // Read-only files and folders with attributes refuse removal otherwise.
        for (const QString &name :
             QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            setAttributes(path(name), FILE_ATTRIBUTE_NORMAL);
    }

    void dirFindsOrdinaryFilesOnly_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("found");
        // Only plain, read-only and archive files count as found; a hidden or system bit, any
        // folder, a missing path or an empty path all give false.
        QTest::newRow("ordinary file") << path(QStringLiteral("banner.gif")) << true;
        QTest::newRow("read-only file") << path(QStringLiteral("readonly.gif")) << true;
        QTest::newRow("archive file") << path(QStringLiteral("archive.gif")) << true;
        QTest::newRow("file in a folder outside the ANSI code page")
            << path(QStringLiteral("Zoë Вантор/banner.gif")) << true;
        QTest::newRow("hidden file") << path(QStringLiteral("hidden.gif")) << false;
        QTest::newRow("system file") << path(QStringLiteral("system.gif")) << false;
        QTest::newRow("hidden system file") << path(QStringLiteral("hiddensystem.gif")) << false;
        QTest::newRow("folder") << path(QStringLiteral("folder.gif")) << false;
        QTest::newRow("hidden folder") << path(QStringLiteral("hiddenfolder.gif")) << false;
        QTest::newRow("system folder") << path(QStringLiteral("systemfolder.gif")) << false;
        QTest::newRow("missing") << path(QStringLiteral("missing.gif")) << false;
        QTest::newRow("empty path") << QString() << false;
    }

    void dirFindsOrdinaryFilesOnly()
    {
        QFETCH(QString, path);
        QFETCH(bool, found);
        // Dir returns a bool, which is compared directly with the row's expectation.
        QCOMPARE(host.Dir(path), found);
    }

    void startsTheProgramOnceInAFolderOutsideTheAnsiCodePage()
    {
        // The stand-in main program, built beside this test, records each of
        // its starts in standin-runs.txt beside itself.  (A folder past 260
        // characters is tried with the real program in scripts/test-windows.sh.)
        const QString folder = path(QStringLiteral("Zoë Вантор"));
        const QString program = folder + QStringLiteral("\\Vantorel.exe");
        QVERIFY(
            QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/Vantorel.exe"), program));

        // A window id of 0 passes no owner window.
        host.StartProgram(WId(0), program, folder);

        QFile runs(folder + QStringLiteral("\\standin-runs.txt"));
        // The program is started asynchronously, so the record is polled for up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(runs.exists() && runs.size() > 0, 20000);
        QVERIFY(runs.open(QIODevice::ReadOnly));
        const QStringList lines =
            QString::fromUtf8(runs.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        const QStringList fields = lines.first().split(QLatin1Char('\t'));
        QCOMPARE(fields.value(0), QStringLiteral("0"));
        // The recorded working folder is compared after normalizing separators and case, because
        // Windows paths are case-insensitive.
        QCOMPARE(QDir::toNativeSeparators(fields.value(1)).toLower(), folder.toLower());
    }

    // With no main program there, the call starts nothing, says nothing and
    // shows nothing, and returns at once, so that the hand-off goes on.
    void missingProgramIsIgnored()
    {
        // Taken first so that processes already running are subtracted from the result.
        const QSet<DWORD> before = childProcesses();
        std::atomic<bool> done{false};
        std::atomic<bool> shown{false};
        // The watcher sweeps every 20 ms, closing any visible window of this process so that a
        // modal box cannot keep StartProgram from returning, and recording that one appeared.
        const std::unique_ptr<QThread> watcher(QThread::create([&done, &shown] {
            while (!done) {
                EnumWindows(closeOwnWindow, reinterpret_cast<LPARAM>(&shown));
                Sleep(20);
            }
        }));
        watcher->start();
        // Any warning at all fails the test, which covers the call saying nothing.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

        QElapsedTimer clock;
        clock.start();
        host.StartProgram(WId(0), path(QStringLiteral("Vantorel.exe")), QDir::toNativeSeparators(dir.path()));
        const qint64 took = clock.elapsed();
        // The extra 300 ms lets a window or process that appears late still be caught before the
        // checks.
        QTest::qWait(300);
        done = true;
        // Joined before reading shown, because the lambda refers to locals of this function.
        watcher->wait();

        QVERIFY2(!shown, "a window was shown");
        QVERIFY2((childProcesses() - before).isEmpty(), "a process was started");
        QVERIFY2(took < 1000, qPrintable(QStringLiteral("the call took %1 ms").arg(took)));
    }

    void productNameAndFolder()
    {
        QCOMPARE(host.ProductName(), QStringLiteral("Vantorel"));
        // AppPath must be the application's own folder with backslash separators.
        QCOMPARE(host.AppPath(), QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
        QCOMPARE(host.PathSeparator(), QStringLiteral("\\"));
    }
};

QTEST_GUILESS_MAIN(TestDesktopHostWindows)
#include "tst_desktophost_win.moc"
