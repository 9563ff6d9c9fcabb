#pragma once

#include <QString>
#include <QWindow>

// The application services of the host platform that the wizard relies on.
// The wizard never reaches them any other way, so a test can hand in a fake
// that records what it was asked.
class Host
{
public:
    virtual ~Host() = default;

    // The product name of the program's version information.
    virtual QString ProductName() const = 0;
    // The folder of the running executable, as the platform gives it; empty
    // when it cannot be known (a name that is not valid text, a path past the
    // system's limit).  Nothing may then be started or read from it.
    virtual QString AppPath() const = 0;
    // The platform's path separator, as written between a folder and a name.
    virtual QString PathSeparator() const = 0;

    // True when path names an ordinary file: not a directory, device, FIFO or
    // socket, and on Windows neither hidden nor a system file.
    virtual bool Dir(const QString &path) const = 0;

    // Handles the pending events of the process's windows, then returns.
    virtual void DoEvents() = 0;
    // Sleeps until an event arrives or the milliseconds have passed, then
    // handles the pending events as DoEvents does.  For a wait whose end
    // comes as an event: it takes no CPU while nothing happens.
    virtual void WaitForEvents(qint64 milliseconds) = 0;
    // A monotonic clock, for bounding waits.
    virtual qint64 MillisecondsElapsed() const = 0;
    // Ends the process at once.  Only a fake returns from it.
    virtual void End() = 0;

    // Starts a program file by the platform's default action for it, with no
    // parameters and the given working directory.  Never through a shell.
    // False when it could not be started (no such file, the system refused).
    virtual bool StartProgram(WId window, const QString &file, const QString &directory) = 0;
};
