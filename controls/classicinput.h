#pragma once

#include <Qt>
#include <QtGlobal>

class QCheckBox;
class QMouseEvent;
class QObject;
class QWidget;

// The classic values of mouse and check box state that the handlers of both
// windows receive: button bits 1 left, 2 right, 4 middle; shift bits 1 Shift,
// 2 Ctrl, 4 Alt; a check box's Value 0 clear, 1 checked, 2 grayed.
namespace ClassicInput {

qint16 buttons(Qt::MouseButtons buttons);
qint16 shift(Qt::KeyboardModifiers modifiers);
qint16 value(const QCheckBox *box);

// Marks the window as used with the keyboard: from now on it shows where the
// focus is, as Qt does once Tab has moved the focus.  A window that a mouse
// user never touches with a key keeps the look it always had.
void keyboardUsed(QWidget *window);
bool focusCuesShown(const QWidget *window);

// A click is a left press and a left release on the same control, the
// release inside it.  Feed every press and release of the controls.
class ClickTracker
{
public:
    // Takes every press and release; true when this one completes a click
    // on watched.
    bool feed(QObject *watched, const QMouseEvent *event);

private:
    QObject *m_pressed = nullptr;
};

} // namespace ClassicInput
