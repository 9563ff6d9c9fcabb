#pragma once

class PickerField;
class QAccessibleInterface;

// A date or time picker's field as screen readers meet it: a spin button
// named by the label beside the picker (with that label as its label), that
// reads "not set" while the picker is empty and its text otherwise.  The
// text of an empty picker still shows, greyed, so its value alone would be
// read as if it were set.
namespace PickerAccessible {

// Installs the interface for PickerField once.  Costs nothing until a
// screen reader asks for the field.
void install();

// Tells screen readers that the field reads differently now.
void valueChanged(PickerField *field);

} // namespace PickerAccessible
