#pragma once

#include "wizard/okmessagebox.h"

// Placeholder until the message box lands.
class MessageBoxOKOnly final : public OkMessageBox
{
public:
    void SetMessage(const QString &) override {}
    void ShowModal() override {}
};
