#include "heldkeyguard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

HeldKeyGuard::HeldKeyGuard(QWidget &window)
    : QObject(&window)
    , m_window(window)
{
    // The window's platform window gets each key first, the access keys'
    // announcement (ShortcutOverride) included.
    qApp->installEventFilter(this);
}

bool HeldKeyGuard::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) ||
        watched != m_window.windowHandle())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (type == QEvent::KeyRelease) {
        if (!key->isAutoRepeat()) {
            m_releasedKey = key->nativeScanCode();
            m_releasedAt = key->timestamp();
        }
        return false;
    }
    if (!pressesButtons(*key) || !isRepeat(*key))
        return false;
    // Taken by the window itself: no access key fires, and the press never
    // reaches a widget.
    key->accept();
    return true;
}

bool HeldKeyGuard::isRepeat(const QKeyEvent &press) const
{
    if (press.isAutoRepeat())
        return true;
    // A key made up by a program carries neither a code nor a time.
    if (press.nativeScanCode() == 0 || press.nativeScanCode() != m_releasedKey || press.timestamp() == 0)
        return false;
    // The server's clock may tick between the two halves of a repeat.
    return press.timestamp() - m_releasedAt <= 1;
}

bool HeldKeyGuard::pressesButtons(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Space:
        return true;
    default:
        return key.modifiers().testFlag(Qt::AltModifier);
    }
}
