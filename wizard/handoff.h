#pragma once

#include <QWindow>

class Host;

// The end of every run: start the main program from the wizard's own folder,
// let the window's pending events run for a while, then end the process.
class HandOff
{
public:
    static constexpr qint32 Passes = 2000;

    explicit HandOff(Host &host);

    // The body of the wizard window's Unload handler.  Does not return with
    // the real host: the process ends inside.  The main program starts once
    // per run, so a Cancel clicked during the wait starts nothing more, and
    // not at all when the wizard's folder is unknown.
    void Run(WId window);

    // Only the start of the main program, as Run makes it; false when it
    // could not be started or the wizard's folder is unknown.
    bool Start(WId window);

    QString MainProgramPath() const;

private:
    Host &m_host;
    bool m_running = false;
};
