#include "handoff.h"

#include "platform/host.h"

HandOff::HandOff(Host &host)
    : m_host(host)
{}

QString HandOff::MainProgramPath() const
{
    // The folder's text is used as the platform gives it; no separator is
    // added or removed.
    return m_host.AppPath() + m_host.PathSeparator() + QStringLiteral("Vantorel.exe");
}

bool HandOff::Start(WId window)
{
    // With the folder unknown, the path would name a program in the root
    // of the file system: start nothing rather than a stranger's program.
    if (m_host.AppPath().isEmpty())
        return false;
    return m_host.StartProgram(window, MainProgramPath(), m_host.AppPath());
}

void HandOff::Run(WId window)
{
    if (m_running)
        return;
    m_running = true;

    Start(window);
    for (qint32 pass = 0; pass <= Passes; ++pass) {
        if (pass >= Passes) {
            m_host.End();
            return;
        }
        m_host.DoEvents();
    }
}
