#include "storefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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

std::optional<QByteArray> readAll(int fd)
{
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return bytes;
        bytes.append(buffer, n);
    }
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

StoreFile::StoreFile(QString path)
    : m_path(std::move(path))
    , m_folder(QFileInfo(m_path).absolutePath())
    , m_name(QFileInfo(m_path).fileName())
{}

std::optional<StoreFile::Contents> StoreFile::read() const
{
    Descriptor fd(::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        return errno == ENOENT ? std::optional(Contents{}) : std::nullopt;
    struct stat info = {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    std::optional<QByteArray> bytes = readAll(fd.get());
    if (!bytes)
        return std::nullopt;
    return Contents{*bytes, unsigned(info.st_mode & 07777)};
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

bool StoreFile::replace(const QByteArray &bytes, unsigned permissions) const
{
    // A hidden name that no reader of the settings file would open: the
    // file's name between a dot and ".tmp", with a random part so that a
    // leftover of a killed writer is never in the way.
    QByteArray temporary;
    int created = -1;
    for (int attempt = 0; created < 0 && attempt < 16; ++attempt) {
        const QString random = QString::number(QRandomGenerator::global()->generate64(), 36);
        temporary = QFile::encodeName(m_folder + QStringLiteral("/.") + m_name + u'.' + random +
                                      QStringLiteral(".tmp"));
        created = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (created < 0 && errno != EEXIST)
            return false;
    }
    Descriptor fd(created);
    if (fd.get() < 0)
        return false;

    const auto written = [&] {
        if (permissions != 0 && ::fchmod(fd.get(), permissions) != 0)
            return false;
        // Every byte written, on the disk, and closed without an error:
        // a full disk shows here, at the latest at the flush.
        if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0 || !fd.close())
            return false;
        Descriptor check(::open(temporary.constData(), O_RDONLY | O_CLOEXEC));
        return check.get() >= 0 && readAll(check.get()) == bytes;
    };
    if (!written() || ::rename(temporary.constData(), QFile::encodeName(m_path).constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    // The rename itself must outlive a crash too.
    Descriptor folder(::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.get() >= 0 && ::fsync(folder.get()) == 0;
}
