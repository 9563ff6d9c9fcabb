#include "desktophost.h"

#include "version.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include "windowslongpath.h"

#include <qt_windows.h>
#include <shellapi.h>
#else
#include <climits>
#include <sys/stat.h>
#endif

namespace {

// Drops every message of Qt's for as long as it lives.  The hand-off reports
// nothing, but where the desktop has no opener for a file, Qt warns about it.
class SilentMessages
{
public:
    SilentMessages()
        : m_previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {}))
    {}
    ~SilentMessages() { qInstallMessageHandler(m_previous); }
    SilentMessages(const SilentMessages &) = delete;
    SilentMessages &operator=(const SilentMessages &) = delete;

private:
    const QtMessageHandler m_previous;
};

} // namespace

QString DesktopHost::ProductName() const
{
    return QStringLiteral(VANTOREL_PRODUCT_NAME);
}

QString DesktopHost::AppPath() const
{
    return KnownFolder(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
}

QString DesktopHost::KnownFolder(const QString &folder)
{
    // A name that is not valid text comes back with stand-in characters, and
    // a path past the system's limit cannot be opened: either way the text
    // names no folder, and every path built from it would name another file.
#ifndef Q_OS_WIN
    if (QFile::encodeName(folder).size() >= PATH_MAX)
        return {};
#endif
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return {};
    return folder;
}

QString DesktopHost::PathSeparator() const
{
    return QString(QDir::separator());
}

bool DesktopHost::Dir(const QString &path) const
{
    if (path.isEmpty())
        return false;
#ifdef Q_OS_WIN
    // Under the classic limit the path goes as it is, so that the system
    // reads it as it always has (trailing dots, forward slashes).
    const QString native = WindowsLongPath::isLong(path) ? WindowsLongPath::extended(path) : path;
    const DWORD attributes = GetFileAttributesW(reinterpret_cast<LPCWSTR>(native.utf16()));
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    constexpr DWORD notOrdinary =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DEVICE;
    return (attributes & notOrdinary) == 0;
#else
    struct stat info
    {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
#endif
}

void DesktopHost::DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void DesktopHost::WaitForEvents(qint64 milliseconds)
{
    // The timer is the bound: its expiry is an event like any other, so the
    // sleep below ends at the latest when it fires.
    QTimer bound;
    bound.setSingleShot(true);
    bound.setTimerType(Qt::PreciseTimer);
    bound.start(std::chrono::milliseconds(qMax<qint64>(milliseconds, 0)));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

qint64 DesktopHost::MillisecondsElapsed() const
{
    return m_clock.elapsed();
}

void DesktopHost::End()
{
    // Like the classic End: no further handler runs, nothing is unloaded.
    // Every settings write has been synced when it returned.
    if (m_atEnd)
        m_atEnd();
    std::fflush(nullptr);
    std::_Exit(0);
}

bool DesktopHost::StartProgram(WId window, const QString &file, const QString &directory)
{
#ifdef Q_OS_WIN
    // The wide call: a folder whose name has characters outside the ANSI code
    // page (a user name such as "Zoë" or a Cyrillic one) would reach the ANSI
    // call garbled, and the program would never start.
    // The shell takes no path past the classic limit, with or without the
    // program's long-path awareness; the same file in its short names it
    // takes.  Where the volume keeps no short names, nothing can be started.
    const auto startable = [](const QString &path) {
        return WindowsLongPath::isLong(path) ? WindowsLongPath::shortForm(path) : path;
    };
    const QString program = startable(file);
    const QString folder = startable(directory);
    if (program.isEmpty() || folder.isEmpty())
        return false;
    // A value above 32 is success.
    const auto result =
        ShellExecuteW(reinterpret_cast<HWND>(window), nullptr, reinterpret_cast<LPCWSTR>(program.utf16()),
                      L"", reinterpret_cast<LPCWSTR>(folder.utf16()), SW_SHOWNORMAL);
    return reinterpret_cast<quintptr>(result) > 32;
#else
    Q_UNUSED(window)
    const QFileInfo info(file);
    if (!info.exists())
        return false;
    if (info.isFile() && info.isExecutable()) {
        // Started directly, never through a shell, so no character of the
        // folder's name can change what runs.
        return QProcess::startDetached(file, {}, directory);
    }
    // A folder, or a file without the run bit: the desktop's opener, if any.
    // Without a display there is none.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    const SilentMessages silent;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
#endif
}
