#pragma once

class QWidget;

// Makes a window the transient child of the program's window that the user
// was working in, so that the window system keeps it above that window and
// places it as a dialog of it.
namespace TransientOwner {

// The active window, else another visible main window or dialog of the
// program (never a pop-up or tool tip); nullptr when there is none.
QWidget *find(const QWidget &child);

// Sets the owner before the child is first shown.
void attach(QWidget &child, QWidget &owner);

} // namespace TransientOwner
