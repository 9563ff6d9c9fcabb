#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QWidget;

// Every picture that the two windows show, by its role.  The files are
// embedded resources; a screen with a scale factor of 2 or more gets the
// files drawn at twice the size, at the same logical size.
enum class Picture
{
    None,
    WindowBackground,
    Banner,
    PanelBackground,
    Shield,
    Dial,
    Checklist,
    Gears,
    BeetleCheck,
    BeetleClock,
    BeetleCrosshair,
    CancelNormal,
    CancelHover,
    NextNormal,
    NextHover,
    BackNormal,
    BackHover,
    MessageBoxBackground,
    OkNormal,
    OkHover,
};

namespace Pictures {
QString resourcePath(Picture picture, int scale = 1);
// The first frame of the picture, for a screen of the given pixel ratio.
QPixmap load(Picture picture, qreal devicePixelRatio);
QIcon programIcon();
// Gives the window the program icon just after the window first paints.
void setProgramIconAfterFirstPaint(QWidget *window);
// The pointing hand shown over some check boxes; its hot spot is read from
// the cursor file itself.
QCursor handCursor();
} // namespace Pictures
