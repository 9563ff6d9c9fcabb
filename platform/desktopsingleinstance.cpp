#include "desktopsingleinstance.h"

#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

DesktopSingleInstance::DesktopSingleInstance(const QString &caption, const QString &folder)
    : m_caption(caption)
    , m_folder(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder)
{}

#ifdef Q_OS_WIN

DesktopSingleInstance::~DesktopSingleInstance()
{
    if (m_mutex)
        CloseHandle(m_mutex);
}

bool DesktopSingleInstance::Claim()
{
    // The system destroys the mutex with the last handle to it, so one left
    // by a wizard that was killed never stands in the way.
    m_mutex = CreateMutexW(nullptr, FALSE, L"Local\\VantorelWizard.OneAtATime");
    if (!m_mutex || GetLastError() != ERROR_ALREADY_EXISTS)
        return true;
    // The process the user has just started may give the foreground away.
    if (HWND first = FindWindowW(nullptr, reinterpret_cast<LPCWSTR>(m_caption.utf16()))) {
        if (IsIconic(first))
            ShowWindow(first, SW_RESTORE);
        SetForegroundWindow(first);
    }
    return false;
}

void DesktopSingleInstance::listen() {}
void DesktopSingleInstance::answer() {}

#else

namespace {

bool socketAddress(const QString &path, sockaddr_un *address)
{
    const QByteArray native = QFile::encodeName(path);
    *address = {};
    address->sun_family = AF_UNIX;
    if (size_t(native.size()) >= sizeof(address->sun_path))
        return false;
    std::memcpy(address->sun_path, native.constData(), size_t(native.size()));
    return true;
}

} // namespace

DesktopSingleInstance::~DesktopSingleInstance()
{
    m_notifier.reset();
    if (m_listener >= 0)
        ::close(m_listener);
    if (m_lock >= 0)
        ::close(m_lock);
}

bool DesktopSingleInstance::Claim()
{
    // A folder the lock cannot be made in must not keep the wizard from
    // running: it runs as if it were alone.
    if (m_folder.isEmpty())
        return true;
    const QByteArray lockPath = QFile::encodeName(m_folder + QStringLiteral("/VantorelWizard.lock"));
    // Not inherited by the main program, which would otherwise hold the lock after the wizard ends.
    m_lock = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_lock < 0)
        return true;
    // The system lets go of the lock when its holder ends, killed or not.
    if (::flock(m_lock, LOCK_EX | LOCK_NB) == 0) {
        listen();
        return true;
    }
    if (errno != EWOULDBLOCK)
        return true;
    ::close(m_lock);
    m_lock = -1;

    // Ask the first wizard for its window; it needs only the connection.
    sockaddr_un address;
    if (!socketAddress(m_folder + QStringLiteral("/VantorelWizard.socket"), &address))
        return false;
    const int asker = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (asker >= 0) {
        ::connect(asker, reinterpret_cast<const sockaddr *>(&address), sizeof(address));
        ::close(asker);
    }
    return false;
}

void DesktopSingleInstance::listen()
{
    sockaddr_un address;
    if (!socketAddress(m_folder + QStringLiteral("/VantorelWizard.socket"), &address))
        return;
    // Whatever socket lies there is a killed wizard's: this process holds the lock.
    ::unlink(address.sun_path);
    m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_listener < 0)
        return;
    if (::bind(m_listener, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0 ||
        ::listen(m_listener, 4) != 0) {
        ::close(m_listener);
        m_listener = -1;
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_listener, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { answer(); });
}

void DesktopSingleInstance::answer()
{
    bool asked = false;
    for (int caller; (caller = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        ::close(caller);
        asked = true;
    }
    if (asked && m_raise)
        m_raise();
}

#endif
