#include "windowslongpath.h"

#include <QDir>

#include <qt_windows.h>

namespace WindowsLongPath {

namespace {

const QString prefix = QStringLiteral("\\\\?\\");
const QString uncPrefix = QStringLiteral("\\\\?\\UNC\\");

} // namespace

bool isLong(const QString &path)
{
    // MAX_PATH counts the closing zero; a folder must leave room for an 8.3
    // name inside it, as CreateDirectoryW demands.
    return path.size() >= MAX_PATH - 12;
}

QString extended(const QString &path)
{
    const QString native = QDir::toNativeSeparators(QDir::cleanPath(path));
    if (native.startsWith(prefix))
        return native;
    if (native.startsWith(QStringLiteral("\\\\")))
        return uncPrefix + native.mid(2);
    if (native.size() >= 3 && native.at(1) == QLatin1Char(':') && native.at(2) == QLatin1Char('\\'))
        return prefix + native;
    return path;
}

QString shortForm(const QString &path)
{
    const QString input = extended(path);
    const auto *wide = reinterpret_cast<LPCWSTR>(input.utf16());
    const DWORD size = GetShortPathNameW(wide, nullptr, 0);
    if (size == 0)
        return {};
    QString out;
    out.resize(qsizetype(size));
    const DWORD written = GetShortPathNameW(wide, reinterpret_cast<LPWSTR>(out.data()), size);
    if (written == 0 || written >= size)
        return {};
    out.truncate(qsizetype(written));
    // The prefix came back with the result; the shell wants the plain form.
    if (out.startsWith(uncPrefix))
        out = QStringLiteral("\\\\") + out.mid(uncPrefix.size());
    else if (out.startsWith(prefix))
        out = out.mid(prefix.size());
    // A part without a short name keeps its long one: still too long.
    return isLong(out) ? QString() : out;
}

} // namespace WindowsLongPath
