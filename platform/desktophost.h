#pragma once

#include "host.h"

class DesktopHost final : public Host
{
public:
    QString ProductName() const override;
    QString AppPath() const override;
    QString PathSeparator() const override;
    bool Dir(const QString &path) const override;
    void DoEvents() override;
    [[noreturn]] void End() override;
    void StartProgram(WId window, const QString &file, const QString &directory) override;
};
