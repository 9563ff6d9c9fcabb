#pragma once

class QLabel;
class QWidget;

namespace Placement {

// Centres a top-level window, frame included, on the available area of its
// screen (the primary screen before it is shown), within that area: a window
// too large for it starts at its top.  A window that the window
// manager has not framed yet is centred again once it has its frame.
void centreOnScreen(QWidget &window);

// Lets a word-wrapping label break its lines within the part of it that its
// containers (not the window, whose size may not be set yet) show, so that no word runs past a container's
// edge when a substitute font sets the text wider than the original.  The label keeps its size; call it once
// the containers have theirs.
void wrapWithinVisiblePart(QLabel &label);

} // namespace Placement
