#include "storelock.h"

#include "storefile.h"

#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

// QLockFile opens and reads whatever lies at its paths, so a FIFO there
// would block it for good and /dev/zero would feed it without end.  Nothing
// but a regular file (or nothing at all) may be handed to it.
bool absentOrRegular(const QString &path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT;
    return S_ISREG(info.st_mode);
}

// Removes a lock file that nobody holds.  QLockFile keeps an flock on the
// file for as long as it holds the lock and writes the holder's process id
// just after creating the file; a writer killed between the two leaves a
// file that names nobody, which QLockFile would respect for half a minute.
// Older than a moment and with its flock free, it is abandoned.  It is
// removed under the flock, the way QLockFile removes a dead writer's lock.
void removeIfAbandoned(const QString &lockPath)
{
    const QByteArray path = QFile::encodeName(lockPath);
    // Non-blocking: a FIFO put there in the meantime must not hold us.
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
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
        milliseconds(now) - milliseconds(opened.st_mtim) > StoreLock::StaleLockMilliseconds &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.constData(), &named) == 0 &&
        named.st_ino == opened.st_ino && named.st_dev == opened.st_dev)
        ::unlink(path.constData());
    ::close(fd);
}

} // namespace

StoreLock::StoreLock(const QString &filePath)
    : m_path(filePath + QStringLiteral(".lock"))
    , m_lock(m_path)
{
    m_lock.setStaleLockTime(StaleLockMilliseconds);
}

SettingsStore::Refusal StoreLock::take(QDeadlineTimer deadline, const std::function<void()> &whileWaiting)
{
    // QLockFile guards its removal of a dead writer's lock with a second
    // lock file, which it opens and reads just as the first.
    const QString removalLock = m_path + QStringLiteral(".rmlock");
    // QLockFile's own wait sleeps longer and longer (0.1 s, 0.2 s, ...), so
    // it would miss the short moments a busy lock is free; ask often instead.
    for (;;) {
        if (!absentOrRegular(m_path) || !absentOrRegular(removalLock))
            return SettingsStore::Refusal::NotAFile;
        if (m_lock.tryLock(0))
            return SettingsStore::Refusal::None;
        if (m_lock.error() != QLockFile::LockFailedError)
            return whyNotTaken();
        if (deadline.hasExpired())
            return SettingsStore::Refusal::Locked;
        // A writer killed at the wrong moment leaves the removal lock too.
        removeIfAbandoned(removalLock);
        if (whileWaiting)
            whileWaiting();
        QThread::msleep(PollMilliseconds);
    }
}

SettingsStore::Refusal StoreLock::whyNotTaken() const
{
    // QLockFile tells a refused file apart from other errors, but not why.
    // The folder's rights tell first; then the lock file is made the way
    // QLockFile makes it, and the system's own answer tells.  A file
    // system's free space says nothing by itself: /sys and /proc tell none.
    const QByteArray folder = QFile::encodeName(m_path.first(m_path.lastIndexOf(u'/') + 1));
    if (::access(folder.constData(), W_OK) != 0)
        return StoreFile::refusalFor(errno, StoreFile::Place::Folder);
    const QByteArray path = QFile::encodeName(m_path);
    const int fd = ::open(path.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    if (fd < 0) {
        // Refused although the folder's rights let us write: the file
        // system makes no files there (sysfs answers so to root).
        return errno == EACCES ? SettingsStore::Refusal::Other
                               : StoreFile::refusalFor(errno, StoreFile::Place::Folder);
    }
    // Made, so its first bytes failed, as on a full disk.
    const bool written = ::write(fd, "\n", 1) == 1;
    const int error = errno;
    ::close(fd);
    ::unlink(path.constData());
    return written ? SettingsStore::Refusal::Other : StoreFile::refusalFor(error, StoreFile::Place::Folder);
}
