#pragma once

class QWidget;

namespace Placement {

// Centres a top-level window, frame included, on the available area of its
// screen (the primary screen before it is shown).
void centreOnScreen(QWidget &window);

} // namespace Placement
