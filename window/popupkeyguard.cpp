#include "popupkeyguard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

PopupKeyGuard::PopupKeyGuard(QWidget &window)
    : QObject(&window)
    , m_window(window)
{
    // The key events come to the window's platform window before Qt sends
    // them on to a pop-up, and the window's widgets never see them then.
    qApp->installEventFilter(this);
}

bool PopupKeyGuard::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || watched != m_window.windowHandle())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const int code = key->key();
    if (code != Qt::Key_Return && code != Qt::Key_Enter && code != Qt::Key_Escape)
        return false;

    if (QApplication::activePopupWidget()) {
        // Announced or pressed while the pop-up is open: it is the pop-up's.
        m_key = code;
        m_timestamp = key->timestamp();
        return false;
    }
    const bool popupsKey = type == QEvent::KeyPress && code == m_key && key->timestamp() == m_timestamp;
    m_key = 0;
    return popupsKey;
}
