#pragma once

#include "singleinstance.h"

#include <QString>

#include <memory>

class QSocketNotifier;

// On Linux a lock on a file in the user's runtime folder, which the system
// lets go of when its holder ends however it ends, and a socket beside it on
// which a later start asks for the window.  On Windows a named mutex, and the
// later start brings the window, found by its caption, to the front itself.
class DesktopSingleInstance final : public SingleInstance
{
public:
    // folder: where the lock lies; by default the user's runtime folder.
    explicit DesktopSingleInstance(const QString &caption, const QString &folder = QString());
    ~DesktopSingleInstance() override;

    bool Claim() override;
    void OnRaiseAsked(std::function<void()> raise) override { m_raise = std::move(raise); }

private:
    void listen();
    void answer();

    QString m_caption;
    QString m_folder;
    std::function<void()> m_raise;
#ifdef Q_OS_WIN
    void *m_mutex = nullptr;
#else
    int m_lock = -1;
    int m_listener = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
#endif
};
