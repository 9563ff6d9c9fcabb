#pragma once

class QComboBox;

// A drop-down list that a label names, as screen readers meet it.  Qt's own
// interface gives such a list no text and no selection that a reader can
// take the chosen entry from once the label is the list's name, so the
// reader would say the label alone.  This one is a combo box whose text and
// value are the chosen entry and whose label is its label relation; it
// opens and closes the list as Qt's does, and its child is the open list.
namespace DropListAccessible {

// Call before the list is first asked for by a screen reader.
void use(QComboBox *list);

} // namespace DropListAccessible
