#include "openwizards.h"

#include "desktopsingleinstance.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN

bool OpenWizards::any(const QString &)
{
    // The mutex each wizard holds while it runs, in the session's namespace.
    HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, DesktopSingleInstance::MutexName);
    if (!mutex)
        return false;
    CloseHandle(mutex);
    return true;
}

#else

namespace {

// The kernel's list of held locks: a wizard's flock() on the file shows there
// as "FLOCK ... MAJOR:MINOR:INODE", and reading it takes no lock.
std::optional<bool> heldByListing(const struct stat &info)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray id = QByteArray::number(major(info.st_dev), 16).rightJustified(2, '0') + ':' +
                          QByteArray::number(minor(info.st_dev), 16).rightJustified(2, '0') + ':' +
                          QByteArray::number(quint64(info.st_ino));
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.contains("FLOCK") && fields.contains(id))
            return true;
    }
    return false;
}

// Without the listing: a shared lock that a held wizard lock refuses.
bool heldByTrying(int fd)
{
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        ::flock(fd, LOCK_UN);
        return false;
    }
    return errno == EWOULDBLOCK;
}

bool held(const QString &path)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat info
    {};
    bool isHeld = false;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        const std::optional<bool> listed = heldByListing(info);
        isHeld = listed ? *listed : heldByTrying(fd);
    }
    ::close(fd);
    return isHeld;
}

} // namespace

bool OpenWizards::any(const QString &folder)
{
    QStringList places{folder};
    if (folder.isEmpty()) {
        // Where the wizard's own start puts its lock; and the login
        // manager's folder for the user, which a desktop's wizard has as its
        // runtime folder even when this run, with no session, is not told it.
        places = {QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
                  QStringLiteral("/run/user/") + QString::number(::getuid())};
    }
    places.removeDuplicates();
    for (const QString &where : std::as_const(places)) {
        if (where.isEmpty())
            continue;
        const QStringList locks = QDir(where).entryList({DesktopSingleInstance::lockFilePattern()},
                                                        QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &name : locks) {
            if (held(where + QLatin1Char('/') + name))
                return true;
        }
    }
    return false;
}

#endif
