#include "messageboxokonly.h"

#include "frmmessageboxokonly.h"
#include "transientowner.h"

#include "controls/classicinput.h"
#include "controls/placement.h"
#include "controls/windowsystem.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>

MessageBoxOKOnly::MessageBoxOKOnly() = default;

MessageBoxOKOnly::~MessageBoxOKOnly()
{
    delete m_box.data();
}

FrmMessageBoxOKOnly *MessageBoxOKOnly::box() const
{
    return m_box.data();
}

FrmMessageBoxOKOnly &MessageBoxOKOnly::load()
{
    if (!m_box) {
        m_box = new FrmMessageBoxOKOnly;
        // Once unloaded the box is gone for every caller, even while its
        // deletion is still pending.
        QObject::connect(m_box, &FrmMessageBoxOKOnly::unloaded, m_box, [this] { m_box.clear(); });
    }
    return *m_box;
}

void MessageBoxOKOnly::SetMessage(const QString &caption)
{
    load().lblwhatToshow->setText(caption);
}

void MessageBoxOKOnly::ShowModal()
{
    FrmMessageBoxOKOnly &box = load();
    // Already up (asked again from inside its own modal loop): nothing to do.
    if (box.isVisible())
        return;

    QPointer<FrmMessageBoxOKOnly> shown(&box);
    QEventLoop loop;
    QObject::connect(&box, &FrmMessageBoxOKOnly::unloaded, &loop, &QEventLoop::quit);
    QObject::connect(&box, &QObject::destroyed, &loop, &QEventLoop::quit);

    // Opened from a window in keyboard use, the box shows its focus on OK
    // at once.
    const bool keyboardInUse = ClassicInput::focusCuesShown(QApplication::activeWindow());
    // A compositor keeps the box above the wizard, and places it as a dialog
    // of the wizard, only when it is the wizard's transient child; it
    // ignores the centring.
    if (WindowSystem::placesWindowsItself()) {
        if (QWidget *owner = TransientOwner::find(box))
            TransientOwner::attach(box, *owner);
    }
    Placement::centreOnScreen(box);
    box.show();
    if (keyboardInUse)
        ClassicInput::keyboardUsed(&box);
    box.raise();
    box.activateWindow();
    loop.exec(QEventLoop::DialogExec);

    // The caller continues with the box fully gone, controls and all.
    if (shown && shown != m_box)
        delete shown.data();
}
