#pragma once

#include <QtGlobal>

class QWidget;
struct ControlDef;

// The widget that stands for one control of the window's definition, in its
// look: its pictures for the screen's pixel ratio, its font and colours.
// Its place, visibility and handlers are the window's business.
namespace ControlFactory {
QWidget *create(const ControlDef &def, QWidget *parent, qreal pixelRatio);
}
