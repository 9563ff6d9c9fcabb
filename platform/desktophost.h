#pragma once

#include "host.h"

#include <QElapsedTimer>

#include <functional>

class DesktopHost final : public Host
{
public:
    DesktopHost() { m_clock.start(); }

    QString ProductName() const override;
    QString AppPath() const override;
    QString PathSeparator() const override;
    bool Dir(const QString &path) const override;
    void DoEvents() override;
    void WaitForEvents(qint64 milliseconds) override;
    qint64 MillisecondsElapsed() const override;
    [[noreturn]] void End() override;
    // What End does before the process ends: tidying of files that are this
    // run's alone (the one-wizard lock), never anything the user would miss.
    void AtEnd(std::function<void()> action) { m_atEnd = std::move(action); }
    bool StartProgram(WId window, const QString &file, const QString &directory) override;

    // The folder's text when it names an existing folder, else empty.
    static QString KnownFolder(const QString &folder);

private:
    QElapsedTimer m_clock;
    std::function<void()> m_atEnd;
};
