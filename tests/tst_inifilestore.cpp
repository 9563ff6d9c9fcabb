#include "fakehost.h"
#include "platform/filecalls.h"
#include "platform/inifilestore.h"
#include "platform/regionalformats.h"
#include "platform/storefile.h"
#include "window/frmwizard.h"
#include "wizard/refusedwritenotice.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <QDateTime>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <functional>
#include <memory>

namespace {

constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;

const QString app = QStringLiteral("Vantorel");
const QString section = QStringLiteral("UserSettings");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Another program's file, with what breaks a rewrite in QSettings' own
// dialect: backslashes, a Latin-1 byte, blanks in names, comments, a
// duplicate key, unsorted keys, quotes, a line without '=' and a broken
// section header.
const QByteArray foreignFile = "; written by the main program\n"
                               "[Setup]\n"
                               "InstallPath=C:\\Program Files\\Vantorel\n"
                               "Paths=C:\\a;C:\\b\n"
                               "Owner=caf\xe9\n"
                               "\n"
                               "[Scan History]\n"
                               "Key With Space=1\n"
                               "Zeta=2\n"
                               "Alpha=3\n"
                               "Alpha=4\n"
                               "Title=\"Vantorel\"\n"
                               "a line without an equals sign\n"
                               "[Other\n";

// A readable data tag for a text with line breaks and control characters.
QByteArray tagFor(QByteArray text)
{
    for (char &ch : text) {
        if (uchar(ch) < 0x20)
            ch = '?';
    }
    return text.isEmpty() ? QByteArray("(empty)") : text;
}

// The child processes that the tests start end here, without running the
// test's destructors or exit handlers.
[[noreturn]] void endChild(bool ok)
{
    ::_exit(ok ? 0 : 1);
}

// Writers in as many processes, at once, each writing keysEach keys of its
// own ("W<writer>K<key>") to the store in the folder that rootOf names for
// it.  True when every write of every writer succeeded.
bool writeFromChildren(int writers, int keysEach, const std::function<QString(int writer)> &rootOf)
{
    QList<pid_t> children;
    for (int writer = 0; writer < writers; ++writer) {
        const pid_t child = ::fork();
        if (child < 0)
            return false;
        if (child == 0) {
            IniFileStore store(rootOf(writer));
            bool ok = true;
            for (int key = 0; key < keysEach; ++key)
                ok = store.SaveSetting(app, section, QStringLiteral("W%1K%2").arg(writer).arg(key),
                                       QString::number(writer * 100 + key)) &&
                     ok;
            endChild(ok);
        }
        children.append(child);
    }
    bool all = true;
    for (const pid_t child : children) {
        int status = 0;
        all = ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && all;
    }
    return all;
}

// Another program that holds the settings file's lock, as QSettings takes
// it, for as long as this object lives.
class LockHolder
{
public:
    explicit LockHolder(const QString &lockPath)
    {
        QDir().mkpath(QFileInfo(lockPath).absolutePath());
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            QLockFile held(lockPath);
            const char byte = held.lock() ? 1 : 0;
            (void)!::write(ready[1], &byte, 1);
            ::pause();
            endChild(true);
        }
        ::close(ready[1]);
        char byte = 0;
        m_holding = m_pid > 0 && ::read(ready[0], &byte, 1) == 1 && byte == 1;
        ::close(ready[0]);
    }
    ~LockHolder()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;

    bool holding() const { return m_holding; }

private:
    pid_t m_pid = -1;
    bool m_holding = false;
};

// Whether a program of another user (nobody) could open the file for
// reading at this moment.
bool openableByNobody(const QByteArray &path)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(nogroup) != 0 || ::setuid(nobody) != 0)
            ::_exit(2);
        ::_exit(::open(path.constData(), O_RDONLY | O_NONBLOCK) >= 0 ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// Runs the write in a child process as the user (nobody, or root as this
// test runs) and gives the store's refusal.
SettingsStore::Refusal saveAs(uid_t user, const QString &configRoot)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (user != ::geteuid() &&
            (::setgroups(0, nullptr) != 0 || ::setgid(nogroup) != 0 || ::setuid(user) != 0))
            ::_exit(100);
        IniFileStore store(configRoot);
        store.SaveSetting(app, section, QStringLiteral("Day"), QStringLiteral("7"));
        ::_exit(int(store.LastRefusal()));
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return SettingsStore::Refusal(-1);
    return SettingsStore::Refusal(WEXITSTATUS(status));
}

// The system's own calls, but for those that a test makes fail as a given
// file system would, and with a look at the files at each step.
class FakeFileCalls final : public FileCalls
{
public:
    int folderOpenError = 0; // an errno for the open of the folder, to flush it
    int folderSyncError = 0; // an errno for the flush of the folder
    int fileSyncError = 0;   // an errno for the flush of the temporary file
    int folderOpens = 0;
    int folderSyncs = 0;
    int fileSyncs = 0;
    // Right after the temporary file is made, at its flush, and before the
    // rename puts it in place.
    std::function<void(const QByteArray &path)> onCreated;
    std::function<void()> onFileSync;
    std::function<void(const QByteArray &from)> onRename;

    int open(const char *path, int flags, mode_t mode) override
    {
        if (flags & O_DIRECTORY) {
            ++folderOpens;
            if (folderOpenError != 0) {
                errno = folderOpenError;
                return -1;
            }
        }
        const int fd = ::open(path, flags, mode);
        if (fd >= 0 && (flags & O_CREAT) && onCreated)
            onCreated(path);
        return fd;
    }

    int fsync(int fd) override
    {
        struct stat info = {};
        if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
            ++folderSyncs;
            if (folderSyncError != 0) {
                errno = folderSyncError;
                return -1;
            }
        } else {
            ++fileSyncs;
            if (onFileSync)
                onFileSync();
            if (fileSyncError != 0) {
                errno = fileSyncError;
                return -1;
            }
        }
        return ::fsync(fd);
    }

    int rename(const char *from, const char *to) override
    {
        if (onRename)
            onRename(from);
        return ::rename(from, to);
    }
};

} // namespace

class TestIniFileStore : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> root;
    int scratchFiles = 0;

    QString iniPath() const { return root->path() + QStringLiteral("/Vantorel/Vantorel.ini"); }
    QByteArray fileText() const { return readFile(iniPath()); }
    QStringList temporaryFiles() const
    {
        return QDir(root->path() + QStringLiteral("/Vantorel"))
            .entryList(QStringList{QStringLiteral(".Vantorel.ini.*")}, QDir::Files | QDir::Hidden);
    }

    // What QSettings' reader makes of these bytes; each call reads a file
    // of its own, so that QSettings' cache of files it has seen plays no part.
    QString readByQSettings(const QByteArray &bytes, const QString &key)
    {
        const QString path = root->path() + QStringLiteral("/scratch%1.ini").arg(++scratchFiles);
        writeFile(path, bytes);
        return QSettings(path, QSettings::IniFormat).value(section + u'/' + key).toString();
    }

    // The line that QSettings itself writes for the value.
    QByteArray lineByQSettings(const QString &key, const QString &value)
    {
        const QString path = root->path() + QStringLiteral("/scratch%1.ini").arg(++scratchFiles);
        {
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue(section + u'/' + key, value);
        }
        const QByteArray text = readFile(path);
        const qsizetype from = text.indexOf('\n' + key.toUtf8() + '=') + 1;
        return text.mid(from, text.indexOf('\n', from) - from);
    }

private Q_SLOTS:
    void init() { root = std::make_unique<QTemporaryDir>(); }

    void cleanup()
    {
        for (const QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), "a window was left open");
    }

    void valueIsOnDiskWhenSaveReturns()
    {
        IniFileStore store(root->path());
        QCOMPARE(store.iniPath(app), iniPath());
        QVERIFY(store.SaveSetting(app, section, QStringLiteral("ChkTimelyScanMemorySheild"),
                                  QStringLiteral("1")));
        QCOMPARE(fileText(), QByteArray("[UserSettings]\nChkTimelyScanMemorySheild=1\n"));
    }

    void rewriteReplacesTheValue()
    {
        IniFileStore store(root->path());
        store.SaveSetting(app, section, QStringLiteral("Time"), QStringLiteral("5/16/2002"));
        store.SaveSetting(app, section, QStringLiteral("Time"), QStringLiteral("Null"));
        QCOMPARE(store.GetSetting(app, section, QStringLiteral("Time"), QStringLiteral("0")),
                 QStringLiteral("Null"));
        QCOMPARE(fileText().count("Time="), 1);
    }

    void missingKeyGivesTheDefault()
    {
        IniFileStore store(root->path());
        QCOMPARE(
            store.GetSetting(app, section, QStringLiteral("chkAutomaticScanYesOrNo"), QStringLiteral("0")),
            QStringLiteral("0"));
        QVERIFY(!QFile::exists(iniPath()));
    }

    // Each write touches its own line only; every other byte stays.
    void otherLinesSurviveByteForByte_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        const QByteArray foreign = foreignFile;
        QTest::newRow("no file") << QByteArray() << "7" << QByteArray("[UserSettings]\nDay=7\n");
        QTest::newRow("another program's file")
            << foreign << "7" << QByteArray(foreign + "\n[UserSettings]\nDay=7\n");
        QTest::newRow("key replaced in place")
            << QByteArray(foreign + "[UserSettings]\nLanguage=English\nDay=3\nTime=Null\n") << "7"
            << QByteArray(foreign + "[UserSettings]\nLanguage=English\nDay=7\nTime=Null\n");
        QTest::newRow("key added at the end of its section")
            << QByteArray("[UserSettings]\nLanguage=English\n\n; next\n[MainProgram]\nLastScan=1\n") << "7"
            << QByteArray("[UserSettings]\nLanguage=English\nDay=7\n\n; next\n[MainProgram]\nLastScan=1\n");
        QTest::newRow("section without keys") << QByteArray("[UserSettings]\n[MainProgram]\nA=1\n") << "7"
                                              << QByteArray("[UserSettings]\nDay=7\n[MainProgram]\nA=1\n");
        QTest::newRow("the last of duplicate keys, which QSettings reads")
            << QByteArray("[UserSettings]\nDay=1\nDay=2\n[Other]\nDay=5\n") << "7"
            << QByteArray("[UserSettings]\nDay=1\nDay=7\n[Other]\nDay=5\n");
        QTest::newRow("section given twice")
            << QByteArray("[UserSettings]\nDay=1\n[Other]\nA=1\n[UserSettings]\nB=2\n") << "7"
            << QByteArray("[UserSettings]\nDay=7\n[Other]\nA=1\n[UserSettings]\nB=2\n");
        QTest::newRow("blanks and a comment around the value")
            << QByteArray("\n\n[UserSettings]\n\n  Day  =  3  ; three\n\n") << "7"
            << QByteArray("\n\n[UserSettings]\n\n  Day  =  7  ; three\n\n");
        QTest::newRow("malformed lines in the section")
            << QByteArray("[UserSettings]\n[\nno equals sign\nDay=3\n[Other\n") << "7"
            << QByteArray("[UserSettings]\nDay=7\n[\nno equals sign\nDay=3\n[Other\n");
        QTest::newRow("quoted value replaced") << QByteArray("[UserSettings]\nDay=\"a, b\"\nTitle=\"x\"\n")
                                               << "7" << QByteArray("[UserSettings]\nDay=7\nTitle=\"x\"\n");
        QTest::newRow("Windows line breaks") << QByteArray("[UserSettings]\r\nLanguage=English\r\n") << "7"
                                             << QByteArray("[UserSettings]\r\nLanguage=English\r\nDay=7\r\n");
        QTest::newRow("no line break at the end") << QByteArray("[UserSettings]\nLanguage=English") << "7"
                                                  << QByteArray("[UserSettings]\nLanguage=English\nDay=7\n");
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf[UserSettings]\nDay=3\n") << "7"
                                         << QByteArray("\xef\xbb\xbf[UserSettings]\nDay=7\n");
        QTest::newRow("value that needs quotes") << QByteArray("[UserSettings]\nDay=3\n") << "16,05,2002"
                                                 << QByteArray("[UserSettings]\nDay=\"16,05,2002\"\n");
        // A backslash at the end of the section's last line would join a
        // line added after it to that value: the key goes first instead.
        QTest::newRow("last line ends in a backslash")
            << QByteArray("[UserSettings]\nInstallDir=C:\\Program Files\\Vantorel\\\n") << "7"
            << QByteArray("[UserSettings]\nDay=7\nInstallDir=C:\\Program Files\\Vantorel\\\n");
        QTest::newRow("last line ends in a backslash, no line break")
            << QByteArray("[UserSettings]\nInstallDir=C:\\Program Files\\Vantorel\\") << "7"
            << QByteArray("[UserSettings]\nDay=7\nInstallDir=C:\\Program Files\\Vantorel\\");
        QTest::newRow("last line ends in a backslash, Windows line breaks")
            << QByteArray("[UserSettings]\r\nA=1\r\nInstallDir=C:\\\r\n") << "7"
            << QByteArray("[UserSettings]\r\nDay=7\r\nA=1\r\nInstallDir=C:\\\r\n");
    }

    void otherLinesSurviveByteForByte()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        if (!before.isNull())
            QVERIFY(writeFile(iniPath(), before));
        IniFileStore store(root->path());
        QVERIFY(store.SaveSetting(app, section, QStringLiteral("Day"), value));
        QCOMPARE(fileText(), after);
        QCOMPARE(store.GetSetting(app, section, QStringLiteral("Day"), QString()), value);
        QCOMPARE(readByQSettings(after, QStringLiteral("Day")), value);
    }

    // A program that reads the store with QSettings reads every value the
    // wizard writes unchanged, and the wizard's line is the one QSettings
    // itself would write: quoted or escaped only where QSettings needs it.
    void valuesReadBackThroughQSettings_data()
    {
        QTest::addColumn<QString>("value");
        for (const char *value : {"0",
                                  "1",
                                  "2",
                                  "-1",
                                  "8",
                                  "YES",
                                  "NO",
                                  "Null",
                                  "12/25/2026",
                                  "3:15:00 PM",
                                  "12/25/2026 3:15:00 PM",
                                  "5/16/2002 3:04:05 PM",
                                  "16.05.2002",
                                  "16,05,2002",
                                  "2026-12-25 15:15:00",
                                  " 1",
                                  "1 ",
                                  "",
                                  "\xe5\x8d\x88\xe5\xbe\x8c 3:15:00",
                                  "25. prosince 2026",
                                  "@home",
                                  "a;b",
                                  "a=b",
                                  "say \"hi\"",
                                  "C:\\Temp",
                                  "tab\there",
                                  "bell\a7",
                                  "line\nbreak",
                                  "\x01"
                                  "0f"})
            QTest::newRow(tagFor(value).constData()) << QString::fromUtf8(value);
    }

    void valuesReadBackThroughQSettings()
    {
        QFETCH(QString, value);
        QVERIFY(writeFile(iniPath(), foreignFile));
        IniFileStore store(root->path());
        QVERIFY(store.SaveSetting(app, section, QStringLiteral("Date"), value));
        const QByteArray text = fileText();
        QCOMPARE(readByQSettings(text, QStringLiteral("Date")), value);
        QCOMPARE(store.GetSetting(app, section, QStringLiteral("Date"), QStringLiteral("default")), value);
        QCOMPARE(text,
                 foreignFile + "\n[UserSettings]\n" + lineByQSettings(QStringLiteral("Date"), value) + '\n');
    }

    // The one value the wizard reads back comes out as QSettings reads it,
    // whoever wrote the line.
    void readsAgreeWithQSettings_data()
    {
        QTest::addColumn<QByteArray>("text");
        for (const char *text :
             {"Day=1",          "Day = 1 ; one", "Day=\"1\"",  "Day=  1  ",   "Day=\" 1 \"",
              "Day=a, b",       "Day=\"a, b\"",  "Day=a,",     "Day=@@x",     "Day=@x",
              "Day=@Invalid()", "Day=\\x41B",    "Day=\\101",  "Day=a \\",    "Day=\\q1",
              "Day=1\nDay=2",   "Day=\"1\n2\"",  "Day=1\\\n2", "Day=caf\xe9", "Day"})
            QTest::newRow(tagFor(text).constData()) << QByteArray(text);
    }

    void readsAgreeWithQSettings()
    {
        QFETCH(QByteArray, text);
        const QByteArray file = "[UserSettings]\n" + text + '\n';
        QVERIFY(writeFile(iniPath(), file));
        QCOMPARE(IniFileStore(root->path()).GetSetting(app, section, QStringLiteral("Day"), QString()),
                 readByQSettings(file, QStringLiteral("Day")));
    }

    void writeThatWouldNotReadBackIsRefused()
    {
        // An unclosed quote runs to the end of the file for QSettings: a
        // section added after it would be read as part of another value.
        const QByteArray before = "[Other]\nNote=\"unclosed\n";
        QVERIFY(writeFile(iniPath(), before));
        IniFileStore store(root->path());
        QVERIFY(!store.SaveSetting(app, section, QStringLiteral("Day"), QStringLiteral("7")));
        QCOMPARE(store.LastRefusal(), SettingsStore::Refusal::UnsafeEdit);
        QCOMPARE(fileText(), before);
    }

    void valuesWithBlanksAndSeparatorsComeBackUnchanged_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("date and time") << "5/16/2002 3:04:05 PM";
        QTest::newRow("dotted date") << "16.05.2002";
        QTest::newRow("comma") << "16,05,2002";
        QTest::newRow("leading blank") << " 1";
    }

    void valuesWithBlanksAndSeparatorsComeBackUnchanged()
    {
        QFETCH(QString, value);
        IniFileStore(root->path()).SaveSetting(app, section, QStringLiteral("Date"), value);
        QCOMPARE(IniFileStore(root->path()).GetSetting(app, section, QStringLiteral("Date"), QString()),
                 value);
    }

    void refusedWriteIsReported()
    {
        // A folder where the file should be cannot be written, even by root.
        QVERIFY(QDir().mkpath(iniPath()));
        IniFileStore store(root->path());
        QVERIFY(!store.SaveSetting(app, section, QStringLiteral("Day"), QStringLiteral("7")));
        // The next write is attempted all the same, and fails the same way.
        QVERIFY(!store.SaveSetting(app, section, QStringLiteral("Time"), QStringLiteral("Null")));
        QVERIFY(QFileInfo(iniPath()).isDir());
    }

    void applicationNameChoosesTheFile()
    {
        IniFileStore store(root->path());
        store.SaveSetting(QStringLiteral("Other"), section, QStringLiteral("Day"), QStringLiteral("1"));
        QVERIFY(QFile::exists(root->path() + QStringLiteral("/Other/Other.ini")));
        QVERIFY(!QFile::exists(iniPath()));
    }

    void permissionsOfTheFileStay()
    {
        QVERIFY(writeFile(iniPath(), "[UserSettings]\nDay=3\n"));
        QVERIFY(QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::WriteOwner));
        const QFile::Permissions before = QFile::permissions(iniPath());
        QVERIFY(
            IniFileStore(root->path()).SaveSetting(app, section, QStringLiteral("Day"), QStringLiteral("7")));
        QCOMPARE(QFile::permissions(iniPath()), before);
    }

    // A settings file kept as a symbolic link stays a link: the file at its
    // end is replaced in its own folder, and keeps its mode.  A link that
    // leads nowhere, a loop, another user's link, and a file at its end
    // that the writer may not replace, are refused and all left as they
    // were.  Each write runs as the user of the row (nobody needs root).
    void linkedFileStaysALink_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<SettingsStore::Refusal>("why");
        using Refusal = SettingsStore::Refusal;
        QTest::newRow("absolute link") << "absolute" << Refusal::None;
        // Resolved from the link's folder, not from where the program runs.
        QTest::newRow("relative link") << "relative" << Refusal::None;
        QTest::newRow("link to a link, the second relative") << "chain" << Refusal::None;
        QTest::newRow("written by its owner, nobody") << "absolute nobody" << Refusal::None;
        QTest::newRow("dangling link") << "dangling" << Refusal::NotAFile;
        QTest::newRow("loop of two links") << "loop" << Refusal::NotAFile;
        QTest::newRow("link to itself") << "self" << Refusal::NotAFile;
        QTest::newRow("link to a folder") << "folder" << Refusal::NotAFile;
        QTest::newRow("another user's link") << "absolute foreign-link" << Refusal::NotAFile;
        QTest::newRow("file at its end past 16 MiB") << "absolute large" << Refusal::TooLarge;
        QTest::newRow("file at its end read-only to its owner")
            << "absolute nobody read-only" << Refusal::FileReadOnly;
        QTest::newRow("file at its end another user's, in another user's folder")
            << "absolute nobody foreign-target" << Refusal::FolderReadOnly;
    }

    void linkedFileStaysALink()
    {
        QFETCH(QString, fixture);
        QFETCH(SettingsStore::Refusal, why);
        const QStringList parts = fixture.split(u' ');
        const bool asNobody = parts.contains(QStringLiteral("nobody"));
        if ((asNobody || parts.contains(QStringLiteral("foreign-link"))) && ::geteuid() != 0)
            QSKIP("needs root, to write as a second user (nobody)");
        const QString shape = parts[0];
        const QString folder = root->path() + QStringLiteral("/Vantorel");
        const QString dotfiles = root->path() + QStringLiteral("/dotfiles");
        const QString target = dotfiles + QStringLiteral("/Vantorel.ini");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QDir().mkpath(dotfiles));
        const QByteArray before = "; kept in dotfiles\n[UserSettings]\nDay=3\n";
        QVERIFY(writeFile(target, before));
        const QByteArray targetPath = QFile::encodeName(target);
        QCOMPARE(::chmod(targetPath.constData(), 0640), 0);
        if (parts.contains(QStringLiteral("large")))
            QVERIFY(QFile::resize(target, 16 * 1024 * 1024 + 1));
        if (shape == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(root->path() + QStringLiteral("/afolder")));

        const QByteArray link = QFile::encodeName(iniPath());
        const QByteArray linkText =
            shape == QLatin1String("absolute")   ? targetPath
            : shape == QLatin1String("relative") ? QByteArray("../dotfiles/Vantorel.ini")
            : shape == QLatin1String("chain")    ? QFile::encodeName(root->path()) + "/middle.ini"
            : shape == QLatin1String("dangling") ? QByteArray("../dotfiles/gone.ini")
            : shape == QLatin1String("loop")     ? QByteArray("../loop.ini")
            : shape == QLatin1String("self")     ? QByteArray("Vantorel.ini")
                                                 : QByteArray("../afolder");
        QCOMPARE(::symlink(linkText.constData(), link.constData()), 0);
        if (shape == QLatin1String("chain"))
            QCOMPARE(::symlink("dotfiles/Vantorel.ini",
                               QFile::encodeName(root->path() + "/middle.ini").constData()),
                     0);
        if (shape == QLatin1String("loop"))
            QCOMPARE(
                ::symlink("Vantorel/Vantorel.ini", QFile::encodeName(root->path() + "/loop.ini").constData()),
                0);

        if (asNobody || parts.contains(QStringLiteral("foreign-link"))) {
            QCOMPARE(::chmod(QFile::encodeName(root->path()).constData(), 0755), 0);
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), nobody, nogroup), 0);
            QCOMPARE(::lchown(link.constData(), nobody, nogroup), 0);
        }
        if (asNobody && !parts.contains(QStringLiteral("foreign-target"))) {
            QCOMPARE(::chown(QFile::encodeName(dotfiles).constData(), nobody, nogroup), 0);
            QCOMPARE(::chown(targetPath.constData(), nobody, nogroup), 0);
        }
        if (parts.contains(QStringLiteral("read-only")))
            QCOMPARE(::chmod(targetPath.constData(), 0440), 0);
        if (parts.contains(QStringLiteral("foreign-target")))
            QCOMPARE(::chmod(targetPath.constData(), 0666), 0); // writable, but its folder is root's
        struct stat was = {};
        QCOMPARE(::stat(targetPath.constData(), &was), 0);

        QCOMPARE(saveAs(asNobody ? nobody : ::geteuid(), root->path()), why);

        const bool written = why == SettingsStore::Refusal::None;
        QVERIFY(QFileInfo(iniPath()).isSymLink());
        char kept[4096] = {};
        QCOMPARE(::readlink(link.constData(), kept, sizeof kept - 1), ssize_t(linkText.size()));
        QCOMPARE(QByteArray(kept), linkText);
        struct stat now = {};
        QCOMPARE(::stat(targetPath.constData(), &now), 0);
        if (!parts.contains(QStringLiteral("large")))
            QCOMPARE(readFile(target), written ? QByteArray(before).replace("Day=3", "Day=7") : before);
        QCOMPARE(now.st_ino != was.st_ino, written); // replaced whole, not written into
        QCOMPARE(now.st_mode & 07777, was.st_mode & 07777);
        QCOMPARE(now.st_uid, was.st_uid);
        if (written && !asNobody) // a link of nobody's is no link for root to follow
            QCOMPARE(IniFileStore(root->path()).GetSetting(app, section, QStringLiteral("Day"), QString()),
                     QStringLiteral("7"));
        // Nothing left behind, in either folder; no file made where a link
        // leads nowhere.
        QCOMPARE(
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("Vantorel.ini")});
        QCOMPARE(
            QDir(dotfiles).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("Vantorel.ini")});
        QVERIFY(QDir(root->path() + QStringLiteral("/afolder")).isEmpty());
    }

    // A writer through the link and a writer given the file's own path
    // exclude each other: a write through the link takes the lock beside
    // the link (as the main program's QSettings does) and the one beside the
    // file at its end.
    void linkedFileIsLockedAtBothEnds_data()
    {
        QTest::addColumn<QString>("heldLock");
        QTest::newRow("held beside the link") << "Vantorel/Vantorel.ini.lock";
        QTest::newRow("held beside the file") << "dotfiles/Vantorel.ini.lock";
    }

    void linkedFileIsLockedAtBothEnds()
    {
        QFETCH(QString, heldLock);
        const QString target = root->path() + QStringLiteral("/dotfiles/Vantorel.ini");
        const QByteArray before = "[UserSettings]\nDay=3\n";
        QVERIFY(writeFile(target, before));
        QVERIFY(QDir().mkpath(root->path() + QStringLiteral("/Vantorel")));
        QVERIFY(QFile::link(target, iniPath()));
        const LockHolder holder(root->path() + u'/' + heldLock);
        QVERIFY(holder.holding());

        IniFileStore store(root->path());
        store.LimitWaits(QDeadlineTimer(200));
        QVERIFY(!store.SaveSetting(app, section, QStringLiteral("Day"), QStringLiteral("7")));
        QCOMPARE(store.LastRefusal(), SettingsStore::Refusal::Locked);
        QCOMPARE(readFile(target), before);
    }

    // Writers through the link and writers given the file's own path, at
    // once, each with keys of their own: every write is in the file at the
    // end, and the link is still a link.
    void writersThroughTheLinkAndToTheFileLoseNothing()
    {
        const QString targetRoot = root->path() + QStringLiteral("/dotfiles");
        const QString target = targetRoot + QStringLiteral("/Vantorel/Vantorel.ini");
        QVERIFY(writeFile(target, foreignFile));
        QVERIFY(QDir().mkpath(root->path() + QStringLiteral("/Vantorel")));
        QVERIFY(QFile::link(target, iniPath()));
        constexpr int writers = 4;
        constexpr int keysEach = 20;
        // Even writers through the link, odd ones to the file.
        QVERIFY2(writeFromChildren(writers, keysEach,
                                   [&](int writer) { return writer % 2 == 0 ? root->path() : targetRoot; }),
                 "a write was refused");
        QVERIFY(QFileInfo(iniPath()).isSymLink());
        const QByteArray text = readFile(target);
        QVERIFY(text.startsWith(foreignFile));
        for (int writer = 0; writer < writers; ++writer) {
            for (int key = 0; key < keysEach; ++key)
                QCOMPARE(readByQSettings(text, QStringLiteral("W%1K%2").arg(writer).arg(key)),
                         QString::number(writer * 100 + key));
        }
    }

    // Once the new file is in place the write is told saved, though the
    // folder cannot be flushed (some network and FUSE file systems answer
    // EINVAL); the flush is still tried.  A failed flush of the file itself
    // is a refusal, and the old file stays.
    void folderFlushDoesNotUndoASavedWrite_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("saved");
        QTest::newRow("folder flush: EINVAL") << "folder flush" << int(EINVAL) << true;
        QTest::newRow("folder flush: EIO") << "folder flush" << int(EIO) << true;
        QTest::newRow("folder open: EACCES") << "folder open" << int(EACCES) << true;
        QTest::newRow("file flush: EIO") << "file flush" << int(EIO) << false;
    }

    void folderFlushDoesNotUndoASavedWrite()
    {
        QFETCH(QString, failing);
        QFETCH(int, error);
        QFETCH(bool, saved);
        const QByteArray before = "[UserSettings]\nDay=3\n";
        QVERIFY(writeFile(iniPath(), before));
        FakeFileCalls calls;
        (failing == QLatin1String("folder flush")  ? calls.folderSyncError
         : failing == QLatin1String("folder open") ? calls.folderOpenError
                                                   : calls.fileSyncError) = error;
        IniFileStore store(root->path(), {}, &calls);
        QCOMPARE(store.SaveSetting(app, section, QStringLiteral("Day"), QStringLiteral("7")), saved);
        QCOMPARE(store.LastRefusal(), saved ? SettingsStore::Refusal::None : SettingsStore::Refusal::Other);
        QCOMPARE(fileText(), saved ? QByteArray("[UserSettings]\nDay=7\n") : before);
        QCOMPARE(calls.fileSyncs, 1);
        QCOMPARE(calls.folderOpens, saved ? 1 : 0);
        QCOMPARE(calls.folderSyncs, failing == QLatin1String("folder flush") ? 1 : 0);
        QCOMPARE(temporaryFiles(), QStringList());
    }

    // The temporary file is the user's alone from the moment it is made: a
    // program of another user (nobody) that opens it at once would keep it
    // open and read what is written into it.  It gets the file's own mode,
    // or a new file's, before the rename puts it in place.
    void temporaryFileIsNeverOpenToOthers_data()
    {
        QTest::addColumn<int>("oldMode"); // -1: no file yet
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("finalMode");
        QTest::newRow("private file") << 0600 << 022 << 0600;
        QTest::newRow("file readable by all") << 0644 << 077 << 0644;
        QTest::newRow("new file, umask 022") << -1 << 022 << 0644;
        QTest::newRow("new file, umask 077") << -1 << 077 << 0600;
        QTest::newRow("new file, umask 002") << -1 << 002 << 0664;
    }

    void temporaryFileIsNeverOpenToOthers()
    {
        QFETCH(int, oldMode);
        QFETCH(int, umask);
        QFETCH(int, finalMode);
        if (::geteuid() != 0)
            QSKIP("needs root, to read as a second user (nobody)");
        QCOMPARE(::chmod(QFile::encodeName(root->path()).constData(), 0755), 0);
        QVERIFY(QDir().mkpath(root->path() + QStringLiteral("/Vantorel")));
        QCOMPARE(::chmod(QFile::encodeName(root->path() + QStringLiteral("/Vantorel")).constData(), 0755), 0);
        if (oldMode >= 0) {
            QVERIFY(writeFile(iniPath(), "[Private]\nToken=s3cr3t\n"));
            QCOMPARE(::chmod(QFile::encodeName(iniPath()).constData(), mode_t(oldMode)), 0);
        }
        QByteArray temporary;
        int modeAtCreation = -1;
        int modeAtRename = -1;
        QStringList openedByNobody;
        FakeFileCalls calls;
        calls.onCreated = [&](const QByteArray &path) {
            temporary = path;
            struct stat info = {};
            modeAtCreation = ::stat(path.constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
            if (openableByNobody(path))
                openedByNobody.append(QStringLiteral("at its making"));
        };
        calls.onFileSync = [&] {
            if (finalMode & 044 ? false : openableByNobody(temporary))
                openedByNobody.append(QStringLiteral("at its flush"));
        };
        calls.onRename = [&](const QByteArray &from) {
            struct stat info = {};
            modeAtRename = ::stat(from.constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
            if (finalMode & 044 ? false : openableByNobody(from))
                openedByNobody.append(QStringLiteral("at its rename"));
        };
        const mode_t savedMask = ::umask(mode_t(umask));
        IniFileStore store(root->path(), {}, &calls);
        const bool written = store.SaveSetting(app, section, QStringLiteral("Day"), QStringLiteral("7"));
        ::umask(savedMask);
        QVERIFY(written);
        QVERIFY(!temporary.isEmpty());
        QCOMPARE(openedByNobody, QStringList());
        QVERIFY2((modeAtCreation & 077) == 0, qPrintable(QString::number(modeAtCreation, 8)));
        QCOMPARE(modeAtRename, finalMode);
        struct stat info = {};
        QCOMPARE(::stat(QFile::encodeName(iniPath()).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 07777), finalMode);
    }

    // The words the user reads for each errno, by what the failing call was
    // on: making a file in the folder, or changing the file that is there.
    // An errno that tells nothing a user could act on gets the plain words.
    void errnoIsToldInTheUsersWords_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<StoreFile::Place>("place");
        QTest::addColumn<QString>("words");
        using Place = StoreFile::Place;
        const QString full = QStringLiteral("the disk is full");
        const QString folderReadOnly = QStringLiteral("the folder is read-only");
        const QString plain = QStringLiteral("the system refused to write them");
        QTest::newRow("folder, ENOSPC") << int(ENOSPC) << Place::Folder << full;
        QTest::newRow("file, ENOSPC") << int(ENOSPC) << Place::File << full;
        QTest::newRow("folder, EDQUOT") << int(EDQUOT) << Place::Folder << full;
        QTest::newRow("folder, EROFS") << int(EROFS) << Place::Folder << folderReadOnly;
        QTest::newRow("file, EROFS") << int(EROFS) << Place::File << folderReadOnly;
        QTest::newRow("folder, EACCES") << int(EACCES) << Place::Folder << folderReadOnly;
        QTest::newRow("folder, EPERM (immutable folder)") << int(EPERM) << Place::Folder << folderReadOnly;
        QTest::newRow("file, EACCES")
            << int(EACCES) << Place::File << QStringLiteral("the file is read-only");
        QTest::newRow("file, EPERM (append-only or immutable)")
            << int(EPERM) << Place::File << QStringLiteral("the file cannot be changed");
        for (const int error : {EIO, EINVAL, ENOENT, EXDEV, EBUSY, ENOTSUP, EMLINK, 0}) {
            QTest::addRow("folder, %s", strerrorname_np(error) ? strerrorname_np(error) : "0")
                << error << Place::Folder << plain;
            QTest::addRow("file, %s", strerrorname_np(error) ? strerrorname_np(error) : "0")
                << error << Place::File << plain;
        }
    }

    void errnoIsToldInTheUsersWords()
    {
        QFETCH(int, error);
        QFETCH(StoreFile::Place, place);
        QFETCH(QString, words);
        QCOMPARE(RefusedWriteNotice::Message(QStringLiteral("Vantorel"), QStringLiteral("~/x.ini"),
                                             StoreFile::refusalFor(error, place)),
                 QStringLiteral("Vantorel could not save your choices in ~/x.ini: ") + words + u'.');
    }

    // The reason told is the one that happened, on a real file system: a
    // file marked append-only or immutable cannot be changed, even by root;
    // a settings folder linked into /sys (where root's rights would let it
    // write, but sysfs makes no files) gets the plain words, not a full disk.
    void reasonIsTheOneThatHappened_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("words");
        QTest::newRow("append-only file") << "append-only"
                                          << "the file cannot be changed";
        QTest::newRow("immutable file") << "immutable"
                                        << "the file cannot be changed";
        QTest::newRow("folder linked into /sys") << "sys"
                                                 << "the system refused to write them";
    }

    void reasonIsTheOneThatHappened()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, words);
        const QByteArray before = "[UserSettings]\nDay=3\n";
        const QByteArray path = QFile::encodeName(iniPath());
        int flags = 0;
        const auto setFlags = [&path](int value) {
            const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
            const bool set = fd >= 0 && ::ioctl(fd, FS_IOC_SETFLAGS, &value) == 0;
            if (fd >= 0)
                ::close(fd);
            return set;
        };
        const auto clearFlags = qScopeGuard([&] {
            if (flags != 0)
                setFlags(0);
        });
        if (fixture == QLatin1String("sys")) {
            if (!QFileInfo(QStringLiteral("/sys/kernel")).isDir() || ::geteuid() != 0)
                QSKIP("needs root and sysfs at /sys");
            QVERIFY(QFile::link(QStringLiteral("/sys/kernel"), root->path() + QStringLiteral("/Vantorel")));
        } else {
            QVERIFY(writeFile(iniPath(), before));
            flags = fixture == QLatin1String("append-only") ? FS_APPEND_FL : FS_IMMUTABLE_FL;
            if (!setFlags(flags)) {
                flags = 0;
                QSKIP("this file system, or this user, cannot mark a file append-only or immutable");
            }
        }
        IniFileStore store(root->path());
        QVERIFY(!store.SaveSetting(app, section, QStringLiteral("Day"), QStringLiteral("7")));
        QCOMPARE(RefusedWriteNotice::Message(app, store.Location(app), store.LastRefusal()),
                 QStringLiteral("Vantorel could not save your choices in ") + store.Location(app) +
                     QStringLiteral(": ") + words + u'.');
        if (fixture == QLatin1String("sys")) {
            QVERIFY(!QFile::exists(QStringLiteral("/sys/kernel/Vantorel.ini")));
            QVERIFY(!QFile::exists(QStringLiteral("/sys/kernel/Vantorel.ini.lock")));
        } else {
            QCOMPARE(fileText(), before);
            QCOMPARE(temporaryFiles(), QStringList());
        }
    }

    void leftoverOfAKilledWriterIsNeitherReadNorKept()
    {
        QVERIFY(writeFile(iniPath(), "[UserSettings]\nDay=3\n"));
        const QString leftover = root->path() + QStringLiteral("/Vantorel/.Vantorel.ini.k1ll3d.tmp");
        QVERIFY(writeFile(leftover, "[UserSettings]\nDay=9\n"));
        IniFileStore store(root->path());
        QCOMPARE(store.GetSetting(app, section, QStringLiteral("Day"), QString()), QStringLiteral("3"));
        QVERIFY(store.SaveSetting(app, section, QStringLiteral("Time"), QStringLiteral("Null")));
        QCOMPARE(fileText(), QByteArray("[UserSettings]\nDay=3\nTime=Null\n"));
        QCOMPARE(temporaryFiles(), QStringList());
    }

    // A lock that cannot be taken holds a write back two seconds at most;
    // the write is then refused and the file left alone.  The lock of a
    // writer that died is taken over.
    void lockThatCannotBeTakenRefusesTheWriteInBoundedTime_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("atMostMilliseconds");
        QTest::newRow("folder") << "folder" << false << 500;
        // Nobody holds it (no flock), but it names nobody either: taken over
        // once it is older than a moment.
        QTest::newRow("lock of unknown content") << "garbage" << true << 2000;
        QTest::newRow("held by a live writer") << "held" << false << 3000;
        QTest::newRow("left by a dead writer") << "dead" << true << 1000;
    }

    void lockThatCannotBeTakenRefusesTheWriteInBoundedTime()
    {
        QFETCH(QString, lock);
        QFETCH(bool, written);
        QFETCH(int, atMostMilliseconds);
        const QByteArray before = "[UserSettings]\nDay=3\n";
        QVERIFY(writeFile(iniPath(), before));
        const QString lockPath = iniPath() + QStringLiteral(".lock");
        pid_t holder = -1;
        if (lock == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(lockPath));
        } else if (lock == QLatin1String("garbage")) {
            QVERIFY(writeFile(lockPath, "\x01\x02 not a lock\n"));
        } else {
            // A real QLockFile, as QSettings takes it, in a process that then
            // lives on or dies without letting go.
            const bool dies = lock == QLatin1String("dead");
            int ready[2];
            QCOMPARE(::pipe(ready), 0);
            holder = ::fork();
            QVERIFY(holder >= 0);
            if (holder == 0) {
                QLockFile held(lockPath);
                const bool ok = held.lock();
                const char byte = ok ? 1 : 0;
                (void)!::write(ready[1], &byte, 1);
                if (!dies)
                    ::pause();
                endChild(ok);
            }
            char byte = 0;
            QCOMPARE(::read(ready[0], &byte, 1), 1);
            QCOMPARE(byte, char(1));
            ::close(ready[0]);
            ::close(ready[1]);
            if (dies) {
                QCOMPARE(::waitpid(holder, nullptr, 0), holder);
                holder = -1;
            }
        }
        const auto stopHolder = qScopeGuard([&] {
            if (holder > 0) {
                ::kill(holder, SIGKILL);
                ::waitpid(holder, nullptr, 0);
            }
        });

        IniFileStore store(root->path());
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(store.SaveSetting(app, section, QStringLiteral("Day"), QStringLiteral("7")), written);
        QVERIFY2(clock.elapsed() <= atMostMilliseconds, QByteArray::number(clock.elapsed()));
        QCOMPARE(store.LastRefusal(), written                         ? SettingsStore::Refusal::None
                                      : lock == QLatin1String("held") ? SettingsStore::Refusal::Locked
                                                                      : SettingsStore::Refusal::NotAFile);
        QCOMPARE(fileText(), written ? QByteArray("[UserSettings]\nDay=7\n") : before);
        if (written)
            QVERIFY(!QFile::exists(lockPath));
    }

    // Anything but a regular file where the file or a lock should be (a
    // symbolic link to one is fine for the file alone) refuses the write at
    // once: a FIFO would block an open or a read for good, and /dev/zero
    // would be read without end.  Each write runs in a child process, so
    // that a hang shows as a failure, not as a test that never ends.
    void irregularFilesRefuseTheWriteAtOnce_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("staleLock");
        const QString file = QStringLiteral("Vantorel.ini");
        const QString lock = QStringLiteral("Vantorel.ini.lock");
        const QString removal = QStringLiteral("Vantorel.ini.lock.rmlock");
        QTest::newRow("file: FIFO") << file << "fifo" << false;
        QTest::newRow("file: link to a FIFO") << file << "link to fifo" << false;
        QTest::newRow("file: link to /dev/zero") << file << "link to /dev/zero" << false;
        QTest::newRow("file: socket") << file << "socket" << false;
        QTest::newRow("lock: FIFO") << lock << "fifo" << false;
        QTest::newRow("lock: link to a FIFO") << lock << "link to fifo" << false;
        QTest::newRow("lock: link to /dev/zero") << lock << "link to /dev/zero" << false;
        QTest::newRow("lock: link to a regular file") << lock << "link to file" << false;
        QTest::newRow("stale lock, removal lock: FIFO") << removal << "fifo" << true;
        QTest::newRow("stale lock, removal lock: link to /dev/zero")
            << removal << "link to /dev/zero" << true;
    }

    void irregularFilesRefuseTheWriteAtOnce()
    {
        QFETCH(QString, where);
        QFETCH(QString, what);
        QFETCH(bool, staleLock);
        const QString folder = root->path() + QStringLiteral("/Vantorel");
        QVERIFY(QDir().mkpath(folder));
        const QByteArray path = QFile::encodeName(folder + u'/' + where);
        const QByteArray fifo = QFile::encodeName(root->path() + QStringLiteral("/fifo"));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        const QByteArray other = QFile::encodeName(root->path() + QStringLiteral("/other.ini"));
        QVERIFY(writeFile(QFile::decodeName(other), "[UserSettings]\nDay=3\n"));
        if (what == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        } else if (what == QLatin1String("socket")) {
            const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            QVERIFY(size_t(path.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
            QCOMPARE(::bind(sock, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
            ::close(sock);
        } else {
            const QByteArray target = what == QLatin1String("link to fifo")   ? fifo
                                      : what == QLatin1String("link to file") ? other
                                                                              : QByteArray("/dev/zero");
            QCOMPARE(::symlink(target.constData(), path.constData()), 0);
        }
        if (staleLock) {
            // Names nobody and is old: QLockFile takes it for a dead
            // writer's and goes for the removal lock.
            const QString lockPath = iniPath() + QStringLiteral(".lock");
            QVERIFY(writeFile(lockPath, "\x01 nobody\n"));
            const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
            QFile lockFile(lockPath);
            QVERIFY(lockFile.open(QIODevice::ReadWrite));
            QVERIFY(lockFile.setFileTime(old, QFileDevice::FileModificationTime));
        }

        QElapsedTimer clock;
        clock.start();
        int status = 0;
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            IniFileStore store(root->path());
            const bool refused =
                !store.SaveSetting(app, section, QStringLiteral("Day"), QStringLiteral("7")) &&
                store.LastRefusal() == SettingsStore::Refusal::NotAFile;
            // A read gives the default, and at once too.
            endChild(refused && store.GetSetting(app, section, QStringLiteral("Day"), QStringLiteral("0")) ==
                                    QLatin1String("0"));
        }
        pid_t ended = 0;
        while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && clock.elapsed() < 5000)
            QThread::msleep(10);
        if (ended == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            QFAIL("the write hung");
        }
        QVERIFY2(clock.elapsed() < 2500, QByteArray::number(clock.elapsed()));
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the write was not refused as not a file");
        QCOMPARE(readFile(QFile::decodeName(other)), QByteArray("[UserSettings]\nDay=3\n"));
        QCOMPARE(temporaryFiles(), QStringList());
    }

    // A file system mounted read-only takes neither the folder nor, where
    // the folder is there, the lock or the new file.
    void refusalSaysWhy_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<SettingsStore::Refusal>("why");
        QTest::newRow("read-only file system, no folder yet")
            << "read-only, empty" << SettingsStore::Refusal::FolderReadOnly;
        QTest::newRow("read-only file system with the file")
            << "read-only, file" << SettingsStore::Refusal::FolderReadOnly;
    }

    void refusalSaysWhy()
    {
        QFETCH(QString, fixture);
        QFETCH(SettingsStore::Refusal, why);
        const QString configRoot = root->path() + QStringLiteral("/ro");
        QVERIFY(QDir().mkpath(configRoot));
        const QByteArray place = QFile::encodeName(configRoot);
        if (::mount("tmpfs", place.constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("no right to mount a small file system here");
        const auto unmount = qScopeGuard([&] { ::umount2(place.constData(), MNT_DETACH); });
        QByteArray before;
        if (fixture.endsWith(QLatin1String("file"))) {
            before = "[UserSettings]\nDay=3\n";
            QVERIFY(writeFile(configRoot + QStringLiteral("/Vantorel/Vantorel.ini"), before));
        }
        QCOMPARE(::mount(nullptr, place.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        IniFileStore store(configRoot);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!store.SaveSetting(app, section, QStringLiteral("Day"), QStringLiteral("7")));
        QVERIFY2(clock.elapsed() < 500, QByteArray::number(clock.elapsed()));
        QCOMPARE(store.LastRefusal(), why);
        if (!before.isEmpty())
            QCOMPARE(readFile(configRoot + QStringLiteral("/Vantorel/Vantorel.ini")), before);
        QCOMPARE(store.GetSetting(app, section, QStringLiteral("Day"), QStringLiteral("0")),
                 QLatin1String(before.isEmpty() ? "0" : "3"));
    }

    // The store reads a file of up to 16 MiB, and refuses a larger one
    // before a byte of it is read: a file of 1 GB would hold the window for
    // half a minute and take gigabytes of memory at each write.
    void fileOfUpTo16MiBIsRead_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("written");
        QTest::newRow("16 MiB") << qint64(16 * 1024 * 1024) << true;
        QTest::newRow("16 MiB and a byte") << qint64(16 * 1024 * 1024 + 1) << false;
    }

    void fileOfUpTo16MiBIsRead()
    {
        QFETCH(qint64, size);
        QFETCH(bool, written);
        // The rest a run of NUL bytes on one line, in a file with a hole.
        QVERIFY(writeFile(iniPath(), "[UserSettings]\nDay=3\n[Other]\nPadding="));
        QVERIFY(QFile::resize(iniPath(), size));
        IniFileStore store(root->path());
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(store.SaveSetting(app, section, QStringLiteral("Day"), QStringLiteral("7")), written);
        if (!written)
            QVERIFY2(clock.elapsed() < 500, QByteArray::number(clock.elapsed()));
        QCOMPARE(store.LastRefusal(),
                 written ? SettingsStore::Refusal::None : SettingsStore::Refusal::TooLarge);
        QCOMPARE(store.GetSetting(app, section, QStringLiteral("Day"), QStringLiteral("0")),
                 QLatin1String(written ? "7" : "0"));
        QCOMPARE(QFileInfo(iniPath()).size(), size);
    }

    // The writes of one page change share one wait for a held lock, and the
    // window is let to repaint meanwhile.
    void pageChangeWaitsOnceInAll()
    {
        const LockHolder holder(iniPath() + QStringLiteral(".lock"));
        QVERIFY(holder.holding());

        int pumps = 0;
        IniFileStore store(root->path(), [&pumps] { ++pumps; });
        store.LimitWaits(QDeadlineTimer(2000));
        QElapsedTimer clock;
        clock.start();
        for (const char *key : {"chkAutomaticUpdate", "chkRunAtStartup", "chkDisableSplashScreen",
                                "chkVeiwNews", "ShowWizardScreen"})
            QVERIFY(!store.SaveSetting(app, section, QString::fromLatin1(key), QStringLiteral("1")));
        QVERIFY2(clock.elapsed() < 3000, QByteArray::number(clock.elapsed()));
        // Polled every few milliseconds, so a repaint is never far off.
        QVERIFY2(pumps >= 20, QByteArray::number(pumps));
        // A new page change waits again.
        store.LimitWaits(QDeadlineTimer(300));
        clock.restart();
        QVERIFY(!store.SaveSetting(app, section, QStringLiteral("Day"), QStringLiteral("1")));
        QVERIFY2(clock.elapsed() >= 250, QByteArray::number(clock.elapsed()));
    }

    // A large file (many short lines, the worst case for a line-by-line
    // editor) costs a write no more than about three times its size.
    void largeFileCostsAboutThreeTimesItsSize()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer holds freed memory back and pads every allocation");
#endif
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            qint64 size = 0;
            {
                QByteArray text = "[UserSettings]\nDay=3\n[Big]\n";
                for (int i = 0; text.size() < 10 * 1024 * 1024; ++i)
                    text += 'K' + QByteArray::number(i) + "=v\n";
                size = text.size();
                if (!writeFile(iniPath(), text))
                    endChild(false);
            }
            struct rusage before = {};
            ::getrusage(RUSAGE_SELF, &before);
            IniFileStore store(root->path());
            const bool written = store.SaveSetting(app, section, QStringLiteral("Day"), QStringLiteral("7"));
            struct rusage after = {};
            ::getrusage(RUSAGE_SELF, &after);
            const qint64 grownBytes = (qint64(after.ru_maxrss) - qint64(before.ru_maxrss)) * 1024;
            std::fprintf(stderr, "a write on %lld bytes: the peak grew by %lld bytes\n", qlonglong(size),
                         qlonglong(grownBytes));
            endChild(written && grownBytes <= 3 * size + 2 * 1024 * 1024);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0,
                 "the write was refused or took too much memory");
        QVERIFY(fileText().startsWith("[UserSettings]\nDay=7\n[Big]\n"));
    }

    // A relative $XDG_CONFIG_HOME is ignored, as the XDG rules say: it
    // would put the file under whatever folder the wizard started in.
    void relativeConfigHomeIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<QString>("folder");
        QTest::newRow("absolute") << QByteArray("/srv/conf/") << "/srv/conf";
        QTest::newRow("relative") << QByteArray("conf") << QDir::homePath() + QStringLiteral("/.config");
        QTest::newRow("dot") << QByteArray("./") << QDir::homePath() + QStringLiteral("/.config");
        QTest::newRow("empty") << QByteArray("") << QDir::homePath() + QStringLiteral("/.config");
    }

    void relativeConfigHomeIsIgnored()
    {
        QFETCH(QByteArray, configHome);
        QFETCH(QString, folder);
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        const bool had = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        const auto restore = qScopeGuard([&] {
            if (had)
                qputenv("XDG_CONFIG_HOME", saved);
            else
                qunsetenv("XDG_CONFIG_HOME");
        });
        qputenv("XDG_CONFIG_HOME", configHome);
        QCOMPARE(IniFileStore::userConfigFolder(), folder);
        QCOMPARE(IniFileStore().iniPath(app), folder + QStringLiteral("/Vantorel/Vantorel.ini"));
    }

    // The file belongs to whoever made it, with the rights they gave it: a
    // file the user may not write is never replaced, and a replacement keeps
    // the owner, group, mode and access list, or is refused.  Needs a second
    // user: the writer runs as nobody, in a group of its own beside (or as
    // root where the row says so).
    void ownerAndRightsOfTheFileStay_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<SettingsStore::Refusal>("why");
        QTest::newRow("made read-only by the user") << "0444 own" << SettingsStore::Refusal::FileReadOnly;
        QTest::newRow("another user's, read-only to us")
            << "0644 root" << SettingsStore::Refusal::FileReadOnly;
        QTest::newRow("another user's, writable by all")
            << "0666 root" << SettingsStore::Refusal::CannotKeepOwner;
        QTest::newRow("shared with a group") << "0640 own group" << SettingsStore::Refusal::None;
        QTest::newRow("with an access list") << "0640 own acl" << SettingsStore::Refusal::None;
        QTest::newRow("set-group-id kept") << "02660 own group" << SettingsStore::Refusal::None;
        // Root may write it, and nobody else may read it: it stays so.
        QTest::newRow("no rights at all, written by root")
            << "0000 root as-root" << SettingsStore::Refusal::None;
    }

    void ownerAndRightsOfTheFileStay()
    {
        QFETCH(QString, fixture);
        QFETCH(SettingsStore::Refusal, why);
        if (::geteuid() != 0)
            QSKIP("needs root, to write as a second user (nobody)");
        constexpr gid_t shared = 4242; // a group of nobody's in the writer alone
        const QStringList parts = fixture.split(u' ');
        const mode_t mode = mode_t(parts[0].toUInt(nullptr, 8));
        const bool own = parts[1] == QLatin1String("own");
        const uid_t owner = own ? nobody : 0;
        const gid_t group = parts.contains(QStringLiteral("group")) ? shared : own ? nogroup : 0;

        const QString folder = root->path() + QStringLiteral("/Vantorel");
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(::chmod(QFile::encodeName(root->path()).constData(), 0755), 0);
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), nobody, nogroup), 0);
        const QByteArray before = "[UserSettings]\nDay=3\n";
        QVERIFY(writeFile(iniPath(), before));
        const QByteArray path = QFile::encodeName(iniPath());
        QCOMPARE(::chown(path.constData(), owner, group), 0);
        QCOMPARE(::chmod(path.constData(), mode), 0);
        QByteArray accessList;
        if (parts.contains(QStringLiteral("acl"))) {
            // The file system's own form: a version, then (tag, rights, id)
            // entries sorted by tag: owner rw, user daemon r, group r, mask r, others none.
            const auto entry = [](quint16 tag, quint16 rights, quint32 id) {
                QByteArray bytes(8, '\0');
                std::memcpy(bytes.data(), &tag, 2);
                std::memcpy(bytes.data() + 2, &rights, 2);
                std::memcpy(bytes.data() + 4, &id, 4);
                return bytes;
            };
            const quint32 version = 2;
            accessList = QByteArray(reinterpret_cast<const char *>(&version), 4) +
                         entry(0x01, 6, quint32(-1)) + entry(0x02, 4, 1) + entry(0x04, 4, quint32(-1)) +
                         entry(0x10, 4, quint32(-1)) + entry(0x20, 0, quint32(-1));
            if (::setxattr(path.constData(), "system.posix_acl_access", accessList.constData(),
                           size_t(accessList.size()), 0) != 0)
                QSKIP("the file system here keeps no access lists");
        }
        struct stat was = {};
        QCOMPARE(::stat(path.constData(), &was), 0);

        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const gid_t groups[] = {shared};
            if (!parts.contains(QStringLiteral("as-root")) &&
                (::setgroups(1, groups) != 0 || ::setgid(nogroup) != 0 || ::setuid(nobody) != 0))
                ::_exit(100);
            IniFileStore store(root->path());
            store.SaveSetting(app, section, QStringLiteral("Day"), QStringLiteral("7"));
            ::_exit(int(store.LastRefusal()));
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(SettingsStore::Refusal(WEXITSTATUS(status)), why);

        const bool written = why == SettingsStore::Refusal::None;
        QCOMPARE(fileText(), written ? QByteArray("[UserSettings]\nDay=7\n") : before);
        struct stat now = {};
        QCOMPARE(::stat(path.constData(), &now), 0);
        QCOMPARE(now.st_ino != was.st_ino, written);
        QCOMPARE(now.st_uid, owner);
        QCOMPARE(now.st_gid, group);
        QCOMPARE(now.st_mode & 07777, mode);
        if (!accessList.isEmpty()) {
            QByteArray kept(256, '\0');
            const ssize_t size = ::getxattr(path.constData(), "system.posix_acl_access", kept.data(), 256);
            QVERIFY(size > 0);
            QCOMPARE(kept.first(size), accessList);
        }
        QCOMPARE(temporaryFiles(), QStringList());
    }

    // With a lock that can never be taken, the wizard's Next still answers
    // at once and the wizard goes on to its next page.
    void windowGoesOnWhenTheLockIsAFolder()
    {
        QVERIFY(QDir().mkpath(iniPath() + QStringLiteral(".lock")));
        QStringList log;
        FakeHost host(log);
        FakeMessageBox messageBox(log);
        const RegionalFormats formats(QLocale(QLocale::English, QLocale::UnitedStates));
        IniFileStore store(root->path());
        FrmWizard wizard(host, store, formats, messageBox);
        wizard.Form_Load();
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));

        QWidget *const next = wizard.control<QWidget>(QStringLiteral("ImgNextNormal"));
        QWidget *const panel = wizard.control<QWidget>(QStringLiteral("PicWindowsMessagingSheild"));
        QVERIFY(next && panel);
        QElapsedTimer clock;
        clock.start();
        // Two Nexts: the second one writes the three keys of the first page.
        for (int click = 0; click < 2; ++click) {
            const QPoint at = next->mapTo(&wizard, next->rect().center());
            QTest::mouseMove(&wizard, QPoint(300, 505));
            QTest::mouseMove(&wizard, at);
            QWidget *const under = wizard.childAt(at);
            QVERIFY(under);
            QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&wizard, at));
        }
        QVERIFY2(clock.elapsed() < 2000, QByteArray::number(clock.elapsed()));
        QVERIFY(panel->isVisible());
        QVERIFY(!QFile::exists(iniPath()));
    }

    // With another program holding the lock, one Next (three writes) waits
    // about two seconds in all, and the window paints meanwhile; then the
    // refusal is told once and the wizard goes on to its next page.
    void pageChangeWaitsOnceAndTheWindowPaints()
    {
        const LockHolder holder(iniPath() + QStringLiteral(".lock"));
        QVERIFY(holder.holding());

        QStringList log;
        FakeHost host(log);
        FakeMessageBox messageBox(log);
        const RegionalFormats formats(QLocale(QLocale::English, QLocale::UnitedStates));
        // As the program has it: the window paints, but takes no input.
        IniFileStore store(root->path(),
                           [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
        FrmWizard wizard(host, store, formats, messageBox);
        wizard.Form_Load();
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        QTest::keyClick(&wizard, Qt::Key_Return);

        // Something asks for a repaint a moment into the wait.
        struct PaintCounter : QObject
        {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                paints += event->type() == QEvent::Paint ? 1 : 0;
                return false;
            }
        } counter;
        wizard.installEventFilter(&counter);
        int paintsWhileWaiting = -1;
        QTimer::singleShot(300, &wizard, [&wizard] { wizard.update(); });
        QTimer::singleShot(1000, &wizard, [&] { paintsWhileWaiting = counter.paints; });
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(&wizard, Qt::Key_Return);
        QVERIFY2(clock.elapsed() < 3000, QByteArray::number(clock.elapsed()));
        QVERIFY2(paintsWhileWaiting > 0, "the window did not paint while it waited");
        QCOMPARE(messageBox.shown.size(), 1);
        QVERIFY(messageBox.shown[0].endsWith(QLatin1String(": another program kept it locked.")));
        QCOMPARE(wizard.CurrentStep(), 2);
        wizard.hide();
    }

    // A full disk makes the write fail and say so; the file stays whole.
    void fullDiskLeavesTheFileWhole_data()
    {
        QTest::addColumn<int>("freeKilobytes");
        QTest::addColumn<bool>("written");
        for (const int free : {0, 4, 8, 16})
            QTest::addRow("%d KB free", free) << free << false;
        QTest::newRow("room enough") << 256 << true;
    }

    void fullDiskLeavesTheFileWhole()
    {
        QFETCH(int, freeKilobytes);
        QFETCH(bool, written);
        // A small disk of our own: a tmpfs, which needs the right to mount.
        const QString disk = root->path() + QStringLiteral("/disk");
        QVERIFY(QDir().mkpath(disk));
        const QByteArray diskPath = QFile::encodeName(disk);
        if (::mount("tmpfs", diskPath.constData(), "tmpfs", 0, "size=512k") != 0)
            QSKIP("no right to mount a small file system here");
        const auto unmount = qScopeGuard([&] { ::umount2(diskPath.constData(), MNT_DETACH); });

        // Larger than the free space of every refused case, lock included.
        QByteArray before = foreignFile;
        for (int i = 0; before.size() < 24 * 1024; ++i)
            before += "[Section" + QByteArray::number(i) + "]\nKey=" + QByteArray(60, 'x') + '\n';
        before += "[UserSettings]\nDay=3\n";
        const QString path = disk + QStringLiteral("/Vantorel/Vantorel.ini");
        QVERIFY(writeFile(path, before));
        {
            struct statvfs space = {};
            QCOMPARE(::statvfs(diskPath.constData(), &space), 0);
            const qint64 filler = qint64(space.f_bavail) * qint64(space.f_frsize) - freeKilobytes * 1024;
            QVERIFY(filler >= 0);
            QVERIFY(writeFile(disk + QStringLiteral("/filler"), QByteArray(filler, '\0')));
            QCOMPARE(::statvfs(diskPath.constData(), &space), 0);
            QCOMPARE(qint64(space.f_bavail) * qint64(space.f_frsize), qint64(freeKilobytes) * 1024);
        }

        IniFileStore store(disk);
        QCOMPARE(store.SaveSetting(app, section, QStringLiteral("Day"), QStringLiteral("7")), written);
        QCOMPARE(store.LastRefusal(),
                 written ? SettingsStore::Refusal::None : SettingsStore::Refusal::DiskFull);
        QCOMPARE(readFile(path), written ? before.replace("Day=3", "Day=7") : before);
        QCOMPARE(QDir(disk + QStringLiteral("/Vantorel")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Vantorel.ini")});
    }

    // Writers in several processes, each with keys of its own, at once:
    // every write that succeeded is in the file at the end.
    void concurrentWritersLoseNothing()
    {
        QVERIFY(writeFile(iniPath(), foreignFile));
        constexpr int writers = 4;
        constexpr int keysEach = 20;
        QVERIFY2(writeFromChildren(writers, keysEach, [&](int) { return root->path(); }),
                 "a write was refused");
        const QByteArray text = fileText();
        QVERIFY(text.startsWith(foreignFile));
        for (int writer = 0; writer < writers; ++writer) {
            for (int key = 0; key < keysEach; ++key)
                QCOMPARE(readByQSettings(text, QStringLiteral("W%1K%2").arg(writer).arg(key)),
                         QString::number(writer * 100 + key));
        }
    }

    // A writer killed at any moment leaves the old file or the new one,
    // never an empty or a cut one; the next writer takes over its lock.
    void killedWriterNeverLeavesACutFile()
    {
        QByteArray foreign = foreignFile;
        for (int i = 0; foreign.size() < 8 * 1024; ++i)
            foreign += "[Section" + QByteArray::number(i) + "]\nKey=" + QByteArray(60, 'x') + '\n';
        QVERIFY(writeFile(iniPath(), foreign));
        // Kill anywhere from before a write to after the next few: the time
        // of a write, most of it in fsync, is the disk's, so measure it.
        qint64 writeMicroseconds = 0;
        {
            IniFileStore store(root->path());
            QElapsedTimer clock;
            clock.start();
            for (int counter = 1; counter <= 5; ++counter)
                QVERIFY(store.SaveSetting(app, section, QStringLiteral("Counter"), QString::number(counter)));
            writeMicroseconds = qMax<qint64>(clock.nsecsElapsed() / 5000, 200);
        }
        const QRegularExpression written(QStringLiteral("^\n\\[UserSettings\\]\nCounter=(\\d+)\n$"));
        int lastCounter = 5;
        qint64 killWindow = 4 * writeMicroseconds;
        int kills = 0;
        int killsInMidWrite = 0; // with a temporary file left behind
        QElapsedTimer clock;
        clock.start();
        for (; kills < 200 && clock.elapsed() < 8000; ++kills) {
            // The child says when it is about to write, so that the kill's
            // time counts from its first write, not from the fork.
            int ready[2];
            QCOMPARE(::pipe(ready), 0);
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                ::close(ready[0]);
                IniFileStore store(root->path());
                const char go = 1;
                (void)!::write(ready[1], &go, 1);
                for (int counter = lastCounter + 1;; ++counter)
                    store.SaveSetting(app, section, QStringLiteral("Counter"), QString::number(counter));
            }
            ::close(ready[1]);
            char go = 0;
            QCOMPARE(::read(ready[0], &go, 1), ssize_t(1));
            ::close(ready[0]);
            ::usleep(useconds_t(QRandomGenerator::global()->bounded(killWindow)));
            ::kill(child, SIGKILL);
            QCOMPARE(::waitpid(child, nullptr, 0), child);

            const QByteArray text = fileText();
            QVERIFY2(text.startsWith(foreign), "the other program's lines are cut");
            const auto match = written.match(QString::fromLatin1(text.sliced(foreign.size())));
            QVERIFY2(match.hasMatch(), text.sliced(foreign.size()).constData());
            // A write in the child can take longer than one measured here
            // (the lock, a cold cache): where a kill came before any write,
            // the next one may come later.
            const int counter = match.captured(1).toInt();
            if (counter == lastCounter)
                killWindow = qMin<qint64>(killWindow * 2, 200000);
            else if (counter > lastCounter + 4)
                killWindow = qMax(killWindow / 2, 4 * writeMicroseconds);
            lastCounter = counter;
            killsInMidWrite += temporaryFiles().isEmpty() ? 0 : 1;
        }
        QVERIFY2(kills >= 50, QByteArray::number(kills));
        QVERIFY2(lastCounter >= 5 + kills / 4,
                 qPrintable(QStringLiteral("the writers hardly ever got to write: %1 writes in %2 kills")
                                .arg(lastCounter - 5)
                                .arg(kills)));
        QVERIFY2(killsInMidWrite > 0, "no kill came in the middle of a write");
        IniFileStore store(root->path());
        QVERIFY(store.SaveSetting(app, section, QStringLiteral("Counter"), QStringLiteral("0")));
        QCOMPARE(temporaryFiles(), QStringList());
    }
};

QTEST_MAIN(TestIniFileStore)
#include "tst_inifilestore.moc"
