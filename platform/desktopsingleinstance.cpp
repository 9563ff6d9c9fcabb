#include "desktopsingleinstance.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcessEnvironment>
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

DesktopSingleInstance::DesktopSingleInstance(const QString &caption, const QString &folder,
                                             const QString &session)
    : m_caption(caption)
    , m_folder(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder)
    , m_session(session)
{}

QString DesktopSingleInstance::sessionOf(const QString &platformName, const QProcessEnvironment &environment)
{
    QString session;
    if (platformName.startsWith(QLatin1String("wayland"))) {
        session = environment.value(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
    } else if (platformName == QLatin1String("xcb")) {
        // ":0" and ":0.1" are screens of one display, so one session.
        session = environment.value(QStringLiteral("DISPLAY"));
        const qsizetype colon = session.lastIndexOf(u':');
        const qsizetype dot = session.indexOf(u'.', colon + 1);
        if (colon >= 0 && dot > colon)
            session.truncate(dot);
    }
    if (session.isEmpty())
        session = environment.value(QStringLiteral("XDG_SESSION_ID"));
    // A part of a file name, and short enough for a socket's path.
    QString name;
    for (const QChar ch : std::as_const(session)) {
        const bool plain = (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') ||
                           (ch >= u'0' && ch <= u'9') || ch == u'.' || ch == u'-' || ch == u'_' || ch == u':';
        name += plain ? ch : u'_';
    }
    if (name.size() > 32)
        name = QString::fromLatin1(
            QCryptographicHash::hash(session.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
    return name;
}

QString DesktopSingleInstance::placeOf(const QString &suffix) const
{
    const QString session = m_session.isEmpty() ? QString() : u'-' + m_session;
    return m_folder + QStringLiteral("/VantorelWizard") + session + suffix;
}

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
    const QByteArray lockPath = QFile::encodeName(placeOf(QStringLiteral(".lock")));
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
    if (!socketAddress(placeOf(QStringLiteral(".socket")), &address))
        return false;
    // Non-blocking: a first wizard that is stopped or hung never empties
    // its queue, and a full queue would hold this start for good.  Then it
    // only cannot be asked.
    const int asker = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (asker >= 0) {
        ::connect(asker, reinterpret_cast<const sockaddr *>(&address), sizeof(address));
        ::close(asker);
    }
    return false;
}

void DesktopSingleInstance::listen()
{
    sockaddr_un address;
    if (!socketAddress(placeOf(QStringLiteral(".socket")), &address))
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
