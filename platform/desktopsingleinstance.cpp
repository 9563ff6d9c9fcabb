#include "desktopsingleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

DesktopSingleInstance::DesktopSingleInstance(const QString &caption, const QString &folder,
                                             const QString &session, const QString &spareFolder)
    : m_caption(caption)
    , m_folder(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder)
    , m_session(session)
    , m_spareFolder(spareFolder.isEmpty() ? QDir::tempPath() : spareFolder)
{}

namespace {

// The X display as a name of its own: "unix:347", ":0347", "unix/:347" and
// ":347.0" are all the display ":347" of this machine.  A host part
// "unix" or empty (after any "protocol/") is this machine, the number
// loses its leading zeros, and the screen is left off.  A display given
// as the path of its socket is taken as it is.
QString xDisplayName(const QString &display)
{
    const qsizetype colon = display.lastIndexOf(u':');
    if (display.startsWith(u'/') || colon < 0)
        return display;
    QString host = display.left(colon);
    if (const qsizetype slash = host.indexOf(u'/'); slash >= 0)
        host.remove(0, slash + 1);
    if (host == QLatin1String("unix"))
        host.clear();
    QString number = display.mid(colon + 1);
    if (const qsizetype dot = number.indexOf(u'.'); dot >= 0)
        number.truncate(dot);
    bool digits = !number.isEmpty();
    for (const QChar ch : std::as_const(number))
        digits = digits && ch >= u'0' && ch <= u'9';
    if (digits) {
        while (number.size() > 1 && number.startsWith(u'0'))
            number.remove(0, 1);
    }
    return host + u':' + number;
}

} // namespace

QString DesktopSingleInstance::sessionOf(const QString &platformName, const QProcessEnvironment &environment)
{
    QString session;
    if (platformName.startsWith(QLatin1String("wayland"))) {
        session = environment.value(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
        // A name is looked up in the runtime folder: its full path there is the same display.
        const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
        const QFileInfo path(session);
        if (path.isAbsolute() && !runtime.isEmpty() &&
            QDir::cleanPath(path.absolutePath()) == QDir::cleanPath(runtime))
            session = path.fileName();
    } else if (platformName == QLatin1String("xcb")) {
        const QString display = environment.value(QStringLiteral("DISPLAY"));
        if (!display.isEmpty())
            session = xDisplayName(display);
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

namespace {
// Every wizard's files begin so, whatever the session.
constexpr QLatin1String FilePrefix("VantorelWizard");
} // namespace

QString DesktopSingleInstance::placeOf(const QString &suffix) const
{
    const QString session = m_session.isEmpty() ? QString() : u'-' + m_session;
    return m_folder + u'/' + FilePrefix + session + suffix;
}

QString DesktopSingleInstance::lockFilePattern()
{
    return FilePrefix + QStringLiteral("*.lock");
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
    m_mutex = CreateMutexW(nullptr, FALSE, MutexName);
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

void DesktopSingleInstance::Release() {}
QString DesktopSingleInstance::socketPath() const
{
    return {};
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
    if (native.isEmpty() || size_t(native.size()) >= sizeof(address->sun_path))
        return false;
    std::memcpy(address->sun_path, native.constData(), size_t(native.size()));
    return true;
}

bool fitsASocket(const QString &path)
{
    sockaddr_un address;
    return socketAddress(path, &address);
}

// A folder of the user's own in `parent`: made where missing, and taken only
// when it is a real folder (no link), the user's, and closed to everyone
// else, so that no other user can put a socket of theirs in its place.
QString ownFolder(const QString &parent)
{
    const QString folder = parent + QStringLiteral("/VantorelWizard-%1").arg(::geteuid());
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat info = {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
        (info.st_mode & 077) != 0)
        return {};
    return folder;
}

// At most this many tries to take a lock file that a wizard ending at the
// same moment removes.
constexpr int LockTries = 8;

} // namespace

DesktopSingleInstance::~DesktopSingleInstance()
{
    Release();
}

QString DesktopSingleInstance::socketPath() const
{
    const QString beside = placeOf(QStringLiteral(".socket"));
    if (fitsASocket(beside))
        return beside;
    // Named after the path it stands for, so every start finds the same one.
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(beside), QCryptographicHash::Sha256);
    const QString name = QString::fromLatin1(hash.toHex().left(24)) + QStringLiteral(".socket");
    const QString folder = ownFolder(m_spareFolder);
    return folder.isEmpty() ? QString() : folder + u'/' + name;
}

bool DesktopSingleInstance::Claim()
{
    // A folder the lock cannot be made in must not keep the wizard from
    // running: it runs as if it were alone.
    if (m_folder.isEmpty())
        return true;
    const QByteArray lockPath = QFile::encodeName(placeOf(QStringLiteral(".lock")));
    for (int attempt = 0; attempt < LockTries; ++attempt) {
        // Not inherited by the main program, which would otherwise hold the lock after the wizard ends.
        m_lock = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (m_lock < 0)
            return true;
        // The system lets go of the lock when its holder ends, killed or not.
        if (::flock(m_lock, LOCK_EX | LOCK_NB) == 0) {
            // A wizard that was ending removed the file between its open
            // and this lock: the lock is on a file nobody else will find.
            struct stat held = {};
            struct stat named = {};
            if (::fstat(m_lock, &held) == 0 && ::stat(lockPath.constData(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
                listen();
                return true;
            }
            ::close(m_lock);
            m_lock = -1;
            continue;
        }
        const int error = errno;
        ::close(m_lock);
        m_lock = -1;
        if (error != EWOULDBLOCK)
            return true;

        // Ask the first wizard for its window; it needs only the connection.
        sockaddr_un address;
        if (!socketAddress(socketPath(), &address))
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
    return true;
}

void DesktopSingleInstance::Release()
{
    m_notifier.reset();
    if (m_listener >= 0)
        ::close(m_listener);
    m_listener = -1;
    if (m_lock < 0)
        return;
    // Removed while the lock is still held: a start that opened the file
    // before then finds it gone once it has the lock, and tries anew.
    if (!m_boundSocket.isEmpty())
        ::unlink(m_boundSocket.constData());
    m_boundSocket.clear();
    ::unlink(QFile::encodeName(placeOf(QStringLiteral(".lock"))).constData());
    ::close(m_lock);
    m_lock = -1;
}

void DesktopSingleInstance::listen()
{
    sockaddr_un address;
    if (!socketAddress(socketPath(), &address))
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
    m_boundSocket = QByteArray(address.sun_path);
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
