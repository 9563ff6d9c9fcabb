#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where windows and popups go so that they stay inside the part of the
// screen that windows may use (without panels and task bars).  All places
// and sizes in one coordinate system, frames included.
class ScreenArea
{
public:
    // The top-left corner for a window whose frame would lie at `wanted`:
    // moved the least so that it lies inside `area`.  A frame wider or taller
    // than the area starts at the area's left or top edge, so that its title
    // bar stays within reach.
    static QPoint keepInside(const QRect &wanted, const QRect &area);

    // The top-left corner for a popup of `size` dropped from the field at
    // `field`: below it, or above it where there is no room below, and
    // moved sideways so that it lies inside `area`.
    static QPoint dropDown(const QRect &field, QSize size, const QRect &area);
};
