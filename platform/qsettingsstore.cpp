#include "qsettingsstore.h"

#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <QSettings>
#else
#include "initext.h"
#include "storefile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#endif

QSettingsStore::QSettingsStore(QString configRoot)
    : m_configRoot(std::move(configRoot))
{
    if (m_configRoot.isEmpty())
        m_configRoot = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString QSettingsStore::iniPath(const QString &app) const
{
    return m_configRoot + QLatin1Char('/') + app + QLatin1Char('/') + app + QStringLiteral(".ini");
}

#ifdef Q_OS_WIN

namespace {

QString registryKey(const QString &app)
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\") + app;
}

} // namespace

bool QSettingsStore::SaveSetting(const QString &app, const QString &section, const QString &key,
                                 const QString &text)
{
    QSettings settings(registryKey(app), QSettings::NativeFormat);
    if (settings.status() != QSettings::NoError)
        return false;
    settings.setValue(section + QLatin1Char('/') + key, text);
    // The process may end right after this call, so the value must be
    // stored before we return.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString QSettingsStore::GetSetting(const QString &app, const QString &section, const QString &key,
                                   const QString &defaultText)
{
    QSettings settings(registryKey(app), QSettings::NativeFormat);
    return settings.value(section + QLatin1Char('/') + key, defaultText).toString();
}

#else

namespace {

// Removes a lock file that nobody holds.  QLockFile keeps an flock on the
// file for as long as it holds the lock and writes the holder's process id
// just after creating the file; a writer killed between the two leaves a
// file that names nobody, which QLockFile would respect for half a minute.
// Older than a moment and with its flock free, it is abandoned.  It is
// removed under the flock, the way QLockFile removes a dead writer's lock.
void removeIfAbandoned(const QString &lockPath)
{
    const QByteArray path = QFile::encodeName(lockPath);
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return;
    struct stat opened = {};
    struct stat named = {};
    struct timespec now = {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const auto milliseconds = [](const struct timespec &t) {
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    };
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
        milliseconds(now) - milliseconds(opened.st_mtim) > QSettingsStore::StaleLockMilliseconds &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::stat(path.constData(), &named) == 0 &&
        named.st_ino == opened.st_ino && named.st_dev == opened.st_dev)
        ::unlink(path.constData());
    ::close(fd);
}

} // namespace

bool QSettingsStore::SaveSetting(const QString &app, const QString &section, const QString &key,
                                 const QString &text)
{
    const QString path = iniPath(app);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;

    // The lock that QSettings takes to write the same file, so that no
    // writer, ours or another program's, loses another's change between its
    // read and its write.  A folder in its place is nobody's lock and never
    // goes away, so waiting for it is no use; a held one is waited for a
    // bounded time only, because the window waits with us.
    const QString lockPath = path + QStringLiteral(".lock");
    if (QFileInfo(lockPath).isDir())
        return false;
    // QLockFile's own wait sleeps longer and longer (0.1 s, 0.2 s, ...), so
    // it would miss the short moments a busy lock is free; ask often instead.
    QLockFile lock(lockPath);
    lock.setStaleLockTime(StaleLockMilliseconds);
    const QDeadlineTimer deadline(LockWaitMilliseconds);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        // QLockFile guards its removal of a dead writer's lock with a second
        // lock file, which a writer killed at the wrong moment leaves too.
        removeIfAbandoned(lockPath + QStringLiteral(".rmlock"));
        QThread::msleep(LockPollMilliseconds);
    }

    const StoreFile file(path);
    file.removeLeftovers();
    const std::optional<StoreFile::Contents> contents = file.read();
    if (!contents)
        return false;
    IniText ini(contents->bytes);
    return ini.setValue(section, key, text) && file.replace(ini.bytes(), contents->permissions);
}

QString QSettingsStore::GetSetting(const QString &app, const QString &section, const QString &key,
                                   const QString &defaultText)
{
    // A writer replaces the file in one rename, so no lock is needed to
    // read a whole one.
    const std::optional<StoreFile::Contents> contents = StoreFile(iniPath(app)).read();
    if (!contents)
        return defaultText;
    return IniText(contents->bytes).value(section, key).value_or(defaultText);
}

#endif
