#pragma once

#include <QString>

// Paths past Windows' classic limit of 260 characters.  The wide file
// functions take them with the extended-length prefix "\\?\", whatever the
// system's long-path setting; the shell's start and the working folder of a
// new process do not, but they take the same path spelt in its short (8.3)
// names, where the volume keeps such names.
namespace WindowsLongPath {

// True where the classic functions would refuse the path.
bool isLong(const QString &path);

// "C:\a\b" as "\\?\C:\a\b" and "\\server\share\a" as "\\?\UNC\server\share\a";
// a path that is already prefixed, or not absolute, comes back as it is.
QString extended(const QString &path);

// The path in its short names, without the prefix; empty where the file does
// not exist or the volume gives no short name for some part of it.
QString shortForm(const QString &path);

} // namespace WindowsLongPath
