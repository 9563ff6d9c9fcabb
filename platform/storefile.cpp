#include "storefile.h"

#include "filecalls.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// The file descriptor, closed on every way out.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    bool close()
    {
        const int fd = std::exchange(m_fd, -1);
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Up to limit bytes; nothing on an error or when there are more.
std::optional<QByteArray> readAll(int fd, qint64 expected, qint64 limit)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(qBound<qint64>(0, expected, limit) + 1));
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return bytes;
        if (bytes.size() + n > limit)
            return std::nullopt;
        bytes.append(buffer, n);
    }
}

// The name of the extended attribute in which Linux keeps a file's access ACL.
constexpr char AccessListAttribute[] = "system.posix_acl_access";

std::optional<QByteArray> accessListOf(int fd)
{
    QByteArray list(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::fgetxattr(fd, AccessListAttribute, list.data(), size_t(list.size()));
        if (n >= 0)
            return list.first(n);
        if (errno == ENODATA || errno == ENOTSUP)
            return QByteArray();
        if (errno != ERANGE || list.size() > 65536)
            return std::nullopt;
        list.resize(list.size() * 4);
    }
}

// The mode that a new file gets from the user's umask, as every other
// program's new file does.  Linux tells the umask in the process's status;
// elsewhere it is read the only other way, by setting it and back.
mode_t newFileMode()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            bool ok = false;
            const uint mask = line.startsWith("Umask:") ? line.sliced(6).trimmed().toUInt(&ok, 8) : 0;
            if (ok)
                return 0666 & ~mode_t(mask);
        }
    }
    const mode_t mask = ::umask(077);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

StoreFile::StoreFile(QString path, FileCalls &calls)
    : m_path(std::move(path))
    , m_calls(calls)
{
    // Split as written, not cleaned: a ".." after a linked folder is the
    // kernel's to follow.
    const qsizetype slash = m_path.lastIndexOf(u'/');
    m_folder = slash > 0 ? m_path.first(slash) : slash == 0 ? QStringLiteral("/") : QStringLiteral(".");
    m_name = m_path.sliced(slash + 1);
}

SettingsStore::Refusal StoreFile::refusalFor(int error, Place place)
{
    using Refusal = SettingsStore::Refusal;
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return Refusal::DiskFull;
    case EROFS:
        return Refusal::FolderReadOnly;
    case EACCES:
        return place == Place::File ? Refusal::FileReadOnly : Refusal::FolderReadOnly;
    case EPERM:
        // On the file: marked append-only or immutable (chattr +a, +i); on
        // the folder, which an immutable folder answers to a new file.
        return place == Place::File ? Refusal::FileUnchangeable : Refusal::FolderReadOnly;
    default:
        return Refusal::Other;
    }
}

std::optional<StoreFile::Contents> StoreFile::read()
{
    using Refusal = SettingsStore::Refusal;
    const auto refuse = [this](Refusal why) {
        m_refusal = why;
        return std::nullopt;
    };
    m_refusal = Refusal::None;
    const QByteArray path = QFile::encodeName(m_path);
    // Looked at before it is opened: opening a FIFO waits for a writer, and
    // opening a device may do something of its own.
    struct stat named = {};
    if (::lstat(path.constData(), &named) != 0)
        return errno == ENOENT ? std::optional(Contents{}) : refuse(Refusal::Unreadable);
    if (!S_ISREG(named.st_mode))
        return refuse(Refusal::NotAFile);
    if (named.st_size > MaxBytes)
        return refuse(Refusal::TooLarge);
    // Non-blocking all the same, in case a FIFO took the file's place since.
    Descriptor fd(
        m_calls.open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW, 0));
    if (fd.get() < 0)
        return errno == ENOENT ? std::optional(Contents{})
                               : refuse(errno == ELOOP ? Refusal::NotAFile : Refusal::Unreadable);
    struct stat info = {};
    if (::fstat(fd.get(), &info) != 0)
        return refuse(Refusal::Unreadable);
    if (!S_ISREG(info.st_mode))
        return refuse(Refusal::NotAFile);
    const std::optional<QByteArray> accessList = accessListOf(fd.get());
    if (!accessList)
        return refuse(Refusal::Unreadable);
    std::optional<QByteArray> bytes = readAll(fd.get(), info.st_size, MaxBytes);
    if (!bytes)
        return refuse(info.st_size > MaxBytes ? Refusal::TooLarge : Refusal::Unreadable);
    return Contents{
        *bytes,     true, unsigned(info.st_mode & 07777), unsigned(info.st_uid), unsigned(info.st_gid),
        *accessList};
}

bool StoreFile::isTemporaryName(const QString &fileName) const
{
    return fileName.startsWith(u'.' + m_name + u'.') && fileName.endsWith(QLatin1String(".tmp"));
}

void StoreFile::removeLeftovers() const
{
    const QDir folder(m_folder);
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (isTemporaryName(name))
            QFile::remove(folder.filePath(name));
    }
}

bool StoreFile::replace(const QByteArray &bytes, const Contents &was)
{
    using Refusal = SettingsStore::Refusal;
    const auto refuse = [this](Refusal why) {
        m_refusal = why;
        return false;
    };
    m_refusal = Refusal::None;
    // A file the user may not write (made read-only, or another user's) is
    // never replaced, though the folder would let us.
    const QByteArray path = QFile::encodeName(m_path);
    if (was.exists && ::access(path.constData(), W_OK) != 0 && errno != ENOENT)
        return refuse(refusalFor(errno, Place::File));

    // A hidden name that no reader of the settings file would open: the
    // file's name between a dot and ".tmp", with a random part so that a
    // leftover of a killed writer is never in the way.  Made for the user
    // alone: another user watching the folder must never get to open it
    // before it has the file's own mode, or read through it the lines the
    // file keeps from them.
    QByteArray temporary;
    int created = -1;
    for (int attempt = 0; created < 0 && attempt < 16; ++attempt) {
        const QString random = QString::number(QRandomGenerator::global()->generate64(), 36);
        temporary = QFile::encodeName(m_folder + QStringLiteral("/.") + m_name + u'.' + random +
                                      QStringLiteral(".tmp"));
        created = m_calls.open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (created < 0 && errno != EEXIST)
            return refuse(refusalFor(errno, Place::Folder));
    }
    Descriptor fd(created);
    if (fd.get() < 0)
        return refuse(Refusal::Other);

    const auto written = [&] {
        // Who may read and write the file stays as it was: the owner and
        // group first (a change of owner clears the set-id bits), then the
        // mode, then the access list, which sets the group bits of the mode
        // as its mask.  All before a byte is written.
        if (!was.exists && ::fchmod(fd.get(), newFileMode()) != 0)
            return refuse(Refusal::CannotKeepOwner);
        if (was.exists) {
            struct stat made = {};
            if (::fstat(fd.get(), &made) != 0)
                return refuse(Refusal::Other);
            if ((made.st_uid != was.owner || made.st_gid != was.group) &&
                ::fchown(fd.get(), made.st_uid != was.owner ? was.owner : uid_t(-1),
                         made.st_gid != was.group ? was.group : gid_t(-1)) != 0)
                return refuse(Refusal::CannotKeepOwner);
            if (::fchmod(fd.get(), was.permissions) != 0)
                return refuse(Refusal::CannotKeepOwner);
            if (!was.accessList.isEmpty() &&
                ::fsetxattr(fd.get(), AccessListAttribute, was.accessList.constData(),
                            size_t(was.accessList.size()), 0) != 0)
                return refuse(Refusal::CannotKeepOwner);
        }
        // Every byte written, on the disk, and closed without an error:
        // a full disk shows here, at the latest at the flush.
        if (!writeAll(fd.get(), bytes) || m_calls.fsync(fd.get()) != 0 || !fd.close())
            return refuse(refusalFor(errno, Place::Folder));
        Descriptor check(m_calls.open(temporary.constData(), O_RDONLY | O_CLOEXEC, 0));
        if (check.get() < 0 || readAll(check.get(), bytes.size(), bytes.size()) != bytes)
            return refuse(Refusal::Other);
        return true;
    };
    if (!written()) {
        ::unlink(temporary.constData());
        return false;
    }
    if (m_calls.rename(temporary.constData(), path.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return refuse(refusalFor(error, was.exists ? Place::File : Place::Folder));
    }
    // The new file is in place: the write has succeeded, and is told so.
    // The rename should outlive a crash too, but some network and FUSE file
    // systems refuse to flush a folder (EINVAL), and a refusal told now
    // would be false: the choices are saved.
    Descriptor folder(
        m_calls.open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (folder.get() >= 0)
        m_calls.fsync(folder.get());
    return true;
}
