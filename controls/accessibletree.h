#pragma once

#include <QAccessible>

class QWidget;

// What screen readers see of a window made of pictures and labels.  The
// stacking order that the pictures need is not an order to read in, and a
// button drawn as two pictures and a label would be read three times; so a
// container can list its children in the order of the page, top to bottom
// and left to right, and leave out the widgets that only draw.
namespace AccessibleTree {

// The container tells screen readers it is a `role` and lists its children
// in reading order.  Call before the container is first shown.
void readInVisualOrder(QWidget *container, QAccessible::Role role);

// Screen readers no longer see the widget (a picture whose button a
// ButtonFace speaks for); it goes on drawing and taking the mouse.
void leaveOut(QWidget *widget);
bool isLeftOut(const QWidget *widget);

} // namespace AccessibleTree
