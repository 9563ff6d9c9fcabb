/*
 * Turns Qt's mouse, modifier and check box state into the classic small integers, keeps the
 * per-window flag that switches focus cues on, and tells a click from a stray press. keyboardUsed
 * sets Qt's own keyboard-focus-change attribute and focusCuesShown reads that same attribute back,
 * so both agree with what Qt sets when Tab moves the focus.
 */
#include "classicinput.h"

#include <QCheckBox>
#include <QMouseEvent>

qint16 ClassicInput::buttons(Qt::MouseButtons buttons)
{
    // Each button has its own bit, so Left with Middle held gives 1 | 4 = 5; other buttons are
    // dropped.
    return qint16((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
                  (buttons & Qt::MiddleButton ? 4 : 0));
}

qint16 ClassicInput::shift(Qt::KeyboardModifiers modifiers)
{
    return qint16((modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
                  (modifiers & Qt::AltModifier ? 4 : 0));
}

qint16 ClassicInput::value(const QCheckBox *box)
{
    switch (box->checkState()) {
    case Qt::Unchecked:
        return 0;
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    }
    return 0;
}

void ClassicInput::keyboardUsed(QWidget *window)
{
    // An already marked window has nothing new to repaint, so repeated calls cost nothing.
    if (!window || window->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    // Whatever draws a focus mark draws it from now on.
    window->update();
    // Each descendant is repainted too, since a face or mark paints its cue only when it is next
    // painted.
    for (QWidget *child : window->findChildren<QWidget *>())
        child->update();
}

bool ClassicInput::focusCuesShown(const QWidget *window)
{
    return window && window->testAttribute(Qt::WA_KeyboardFocusChange);
}

bool ClassicInput::ClickTracker::feed(QObject *watched, const QMouseEvent *event)
{
    // Only the left button counts; a right or middle release neither clicks nor clears a pending
    // press.
    if (event->button() != Qt::LeftButton)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        m_pressed = watched;
        return false;
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    // The stored press is cleared whatever the outcome, so one release completes at most one
    // click; dragging out and releasing outside gives none.
    const bool clicked = m_pressed == watched &&
                         static_cast<const QWidget *>(watched)->rect().contains(event->position().toPoint());
    m_pressed = nullptr;
    return clicked;
}
