#pragma once

#include <QPalette>

class QWidget;

// The one palette that the program's windows are drawn with, whatever the
// desktop's colour scheme: Qt's own light palette, the one a desktop without
// a colour scheme of its own gives.  The windows force white or pictured
// grounds on their controls, so a control that took its text or check-mark
// colour from a dark desktop scheme would draw white on white.
namespace FixedPalette {

// Every role of every colour group is set, so nothing of the desktop's
// palette shows through where the palette is resolved against it.
QPalette palette();

// Gives a window, and the windows it already owns, the palette: a pop-up
// is a window of its own and takes its palette from the application, not
// from the window that opens it (the calendar's month menu, made with the
// calendar).  Call it before the window's controls copy their palettes from
// it; a pop-up made later is given its palette where it is made.
void apply(QWidget &window);

} // namespace FixedPalette
