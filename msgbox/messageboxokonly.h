#pragma once

#include "wizard/okmessagebox.h"

#include <QPointer>

class FrmMessageBoxOKOnly;

// The box as the wizard knows it.  The first message loads the box; OK
// unloads it, and the next message loads a fresh one from its design values.
// The program has one holder, so every use addresses the same box.
class MessageBoxOKOnly final : public OkMessageBox
{
public:
    MessageBoxOKOnly();
    ~MessageBoxOKOnly() override;
    Q_DISABLE_COPY_MOVE(MessageBoxOKOnly)

    void SetMessage(const QString &caption) override;
    // Centred on the screen at every showing; returns once OK has unloaded
    // the box.  Meanwhile no other window of the program takes input.
    void ShowModal() override;

    // The loaded box, or nullptr when it is not loaded.
    FrmMessageBoxOKOnly *box() const;

private:
    FrmMessageBoxOKOnly &load();

    QPointer<FrmMessageBoxOKOnly> m_box;
};
