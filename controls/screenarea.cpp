/*
 * Computes top-left corners that keep a rectangle inside an area, clamping each axis on its own;
 * dropDown only picks above or below.
 */
#include "screenarea.h"

#include <algorithm>

namespace {

// The start of a span of `length` wanted at `start`, inside [low, high].
int keepWithin(int start, int length, int low, int high)
{
    // The max comes last, so an oversized span starts at low: low 0, high 99, length 150 gives min
    // -50, then 0.
    return std::max(low, std::min(start, high - length + 1));
}

} // namespace

QPoint ScreenArea::keepInside(const QRect &wanted, const QRect &area)
{
    return {keepWithin(wanted.left(), wanted.width(), area.left(), area.right()),
            keepWithin(wanted.top(), wanted.height(), area.top(), area.bottom())};
}

QPoint ScreenArea::dropDown(const QRect &field, QSize size, const QRect &area)
{
    int top = field.bottom() + 1;
    // Goes above only when below overflows and above fits whole.
    if (top + size.height() - 1 > area.bottom() && field.top() - size.height() >= area.top())
        top = field.top() - size.height();
    return keepInside(QRect(QPoint(field.left(), top), size), area);
}
