#pragma once

#include "singleinstance.h"

#include <QString>

#include <memory>

class QProcessEnvironment;
class QSocketNotifier;

// One wizard per graphical session.  On Linux a lock on a file in the user's
// runtime folder, which the system lets go of when its holder ends however
// it ends, and a socket beside it on which a later start asks for the
// window; both named for the session, so that a wizard on another display
// never swallows a start on this one.  A holder that ends normally removes
// both files.  On Windows a named mutex in the session's own namespace, and
// the later start brings the window, found by its caption, to the front
// itself.
class DesktopSingleInstance final : public SingleInstance
{
public:
    // folder: where the lock lies; by default the user's runtime folder.
    // session: the graphical session, as sessionOf() gives it; empty for
    // one wizard per user.  spareFolder: where a folder of the user's own
    // takes the socket when the lock's folder is too deep for a socket's
    // address; by default the system's temporary folder.
    explicit DesktopSingleInstance(const QString &caption, const QString &folder = QString(),
                                   const QString &session = QString(),
                                   const QString &spareFolder = QString());

    // The session of the display in use, as a part of a file name: the
    // Wayland or X display for those platforms, else the login session.
    // One display has one name, however $DISPLAY spells it.
    static QString sessionOf(const QString &platformName, const QProcessEnvironment &environment);
    ~DesktopSingleInstance() override;

    bool Claim() override;
    void OnRaiseAsked(std::function<void()> raise) override { m_raise = std::move(raise); }
    void Release() override;

    // What an open wizard holds, for a program that only looks for one
    // (OpenWizards): the name pattern of the lock files in the runtime
    // folder, and on Windows the mutex.
    static QString lockFilePattern();
    static constexpr wchar_t MutexName[] = L"Local\\VantorelWizard.OneAtATime";

    // Where the socket lies: beside the lock, or where that path is too long
    // for a socket, in the spare folder under a short name of its own.
    QString socketPath() const;

private:
    void listen();
    void answer();

    QString placeOf(const QString &suffix) const;

    QString m_caption;
    QString m_folder;
    QString m_session;
    QString m_spareFolder;
    std::function<void()> m_raise;
#ifdef Q_OS_WIN
    void *m_mutex = nullptr;
#else
    int m_lock = -1;
    int m_listener = -1;
    QByteArray m_boundSocket; // the socket file this holder made
    std::unique_ptr<QSocketNotifier> m_notifier;
#endif
};
