#include "systemmove.h"

#include "controls/windowsystem.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

bool SystemMove::begin(QWidget &window, const QMouseEvent &press)
{
    if (!WindowSystem::placesWindowsItself())
        return false;
    QWindow *handle = window.windowHandle();
    if (!handle || !handle->startSystemMove())
        return false;
    // The window system keeps the button's release for itself.  Without one
    // the press would hold the pointer for the control it began on, and the
    // next click would reach nothing else: the release is given here, once
    // the press has been handled.
    const QPointF local = handle->mapFromGlobal(press.globalPosition());
    QWindowSystemInterface::handleMouseEvent(handle, local, press.globalPosition(), Qt::NoButton,
                                             press.button(), QEvent::MouseButtonRelease, press.modifiers());
    return true;
}
