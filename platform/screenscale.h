#pragma once

#include <QMargins>
#include <QSize>

class QScreen;

// The scale at which a window of fixed design size is drawn on each screen.
//
// The desktop's scale stands wherever the window fits.  On a screen whose
// available area is too small for the window at that scale, the window is
// drawn at the largest smaller scale in steps of a quarter that fits, so that
// it is seen whole and its pictures stay sharp.  The choice is made once the
// application exists and before any window does, so that no window is ever
// shown at another size first.
class ScreenScale
{
public:
    static constexpr qreal Step = 0.25;

    // The frame that a window manager or Windows puts round a window, in
    // pixels at scale 1: more than the usual title bar and borders, since the
    // real frame is known only once the window is shown.
    static constexpr QMargins FrameAllowance{8, 32, 8, 8};
    // Wayland tells no program where the desktop's panels are, so its screens'
    // available area is the whole screen: room is left for a panel at the top.
    static constexpr int PanelAllowance = 32;

    // The largest scale, no greater than the desktop's, at which a window of
    // `design` pixels (at scale 1) with `frame` round it (pixels at scale 1,
    // scaled by the desktop's scale) fits `available` device pixels: the
    // desktop's own where it fits, else a multiple of Step, and never below 1
    // (or the desktop's, where that is smaller).
    static qreal largestFitting(QSize design, qreal desktop, QSize available,
                                QMargins frame = FrameAllowance);

    // Chooses the scale of every screen for a window of `design` pixels,
    // and of every screen added later.  Call it before any window exists.
    static void fitEveryScreen(QSize design);

    // Sets the scale at which windows on `screen` are drawn.
    static void setScale(QScreen &screen, qreal scale);
};
