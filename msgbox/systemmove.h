#pragma once

class QMouseEvent;
class QWidget;

// Where the window system ignores a program's own moves, a drag of a window
// by its title strip is handed to the window system, which then moves the
// window with the pointer until the button is released.
namespace SystemMove {

// Starts such a move from the button press that is being handled; false
// where the program moves its windows itself, or the window system refused.
bool begin(QWidget &window, const QMouseEvent &press);

} // namespace SystemMove
