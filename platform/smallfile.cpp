/*
 * Reads a small file by path into bytes, or gives a short reason for refusing it, with one variant
 * for Windows and one for other systems. Each variant checks the file's type and size before
 * reading, then hands the open file to readOpened. The Windows variant checks the path with
 * QFileInfo before opening it; the other opens first and checks the open descriptor with fstat, so
 * its checks apply to the very file that is then read.
 */
#include "smallfile.h"

#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString tooLarge(qint64 limit)
{
    return QStringLiteral("is larger than %1 KB; an answers file is far smaller").arg(limit / 1024);
}

// The file is open and known to be an ordinary file; it may still have
// grown since it was measured.
SmallFile::Contents readOpened(QFile &file, qint64 limit)
{
    // Asking for one byte past the limit separates a file of exactly limit bytes, which passes,
    // from one that grew after it was measured: with a limit of 4096 up to 4097 bytes are read,
    // and 4097 is refused.
    const QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, QStringLiteral("cannot be read: ") + file.errorString()};
    if (bytes.size() > limit)
        return {std::nullopt, tooLarge(limit)};
    return {bytes, {}};
}

} // namespace

namespace SmallFile {

#ifdef Q_OS_WIN

Contents read(const QString &path, qint64 limit)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {std::nullopt, QStringLiteral("does not exist")};
    if (info.isDir())
        return {std::nullopt, QStringLiteral("is a folder, not a file")};
    if (!info.isFile())
        return {std::nullopt, QStringLiteral("is not an ordinary file")};
    if (info.size() > limit)
        return {std::nullopt, tooLarge(limit)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("cannot be read: ") + file.errorString()};
    return readOpened(file, limit);
}

#else

Contents read(const QString &path, qint64 limit)
{
    // Opened without waiting: a FIFO with no writer would otherwise hold
    // the open, and its reads, for good.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // ENOENT and ENOTDIR both mean nothing is at that path; any other errno is reported by its own
    // text.
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {std::nullopt, QStringLiteral("does not exist")};
        return {std::nullopt,
                QStringLiteral("cannot be read: ") + QString::fromLocal8Bit(std::strerror(errno))};
    }
    // Until QFile takes the descriptor over, every refusal has to close it here.
    const auto fail = [fd](const QString &problem) {
        ::close(fd);
        return Contents{std::nullopt, problem};
    };
    struct stat info
    {};
    if (::fstat(fd, &info) != 0)
        return fail(QStringLiteral("cannot be read: ") + QString::fromLocal8Bit(std::strerror(errno)));
    if (S_ISDIR(info.st_mode))
        return fail(QStringLiteral("is a folder, not a file"));
    if (!S_ISREG(info.st_mode))
        return fail(QStringLiteral("is not an ordinary file (a FIFO, a device or a socket)"));
    if (info.st_size > limit)
        return fail(tooLarge(limit));
    QFile file;
    // With AutoCloseHandle the QFile owns fd once it is open and closes it when the QFile is
    // destroyed.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return fail(QStringLiteral("cannot be read: ") + file.errorString());
    return readOpened(file, limit);
}

#endif

} // namespace SmallFile
