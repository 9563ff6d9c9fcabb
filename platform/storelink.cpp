#include "storelink.h"

#include <QFile>

#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::optional<QByteArray> linkText(const QByteArray &path)
{
    QByteArray text(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::readlink(path.constData(), text.data(), size_t(text.size()));
        if (n < 0)
            return std::nullopt;
        if (n < text.size())
            return text.first(n);
        if (text.size() > 65536)
            return std::nullopt;
        text.resize(text.size() * 4);
    }
}

} // namespace

StoreLink::Target StoreLink::resolve(const QString &path)
{
    using Refusal = SettingsStore::Refusal;
    QString current = path;
    for (int links = 0;; ++links) {
        const QByteArray native = QFile::encodeName(current);
        struct stat info = {};
        if (::lstat(native.constData(), &info) != 0) {
            // No file yet, or one that the read refuses for its own reason.
            if (links == 0)
                return {path, Refusal::None};
            // The end of the links is missing, is inside a loop, or lies
            // behind a folder the user may not enter.
            return {path, errno == EACCES ? Refusal::Unreadable : Refusal::NotAFile};
        }
        if (!S_ISLNK(info.st_mode)) {
            // Nothing is made beside a device or a FIFO, not even a lock.
            if (links > 0 && !S_ISREG(info.st_mode))
                return {path, Refusal::NotAFile};
            return {current, Refusal::None};
        }
        if (links == MaxLinks || (info.st_uid != ::geteuid() && info.st_uid != 0))
            return {path, Refusal::NotAFile};
        const std::optional<QByteArray> text = linkText(native);
        if (!text || text->isEmpty())
            return {path, Refusal::NotAFile};
        // Not cleaned: ".." after a linked folder is the kernel's to follow.
        const QString target = QFile::decodeName(*text);
        current = target.startsWith(u'/') ? target : current.first(current.lastIndexOf(u'/') + 1) + target;
    }
}
