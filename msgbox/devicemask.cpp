/*
 * Gives a top-level window a mask in device pixels where its pixel ratio is not 1: the shape
 * function gets the ratio, and its result goes to the platform window. One mask object per window,
 * found by object name, reapplies it on show, screen change or a new native window.
 */
#include "devicemask.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

namespace {
const char *const ObjectName = "deviceMask";
}

DeviceMask::DeviceMask(QWidget &window, Shape shape)
    : QObject(&window)
    , m_window(window)
    , m_shape(std::move(shape))
{
    setObjectName(QLatin1String(ObjectName));
    window.installEventFilter(this);
}

void DeviceMask::set(QWidget &window, Shape shape)
{
    // Finding the existing child means a second call replaces the shape instead of adding another
    // filter.
    auto *mask = window.findChild<DeviceMask *>(QLatin1String(ObjectName), Qt::FindDirectChildrenOnly);
    if (mask)
        mask->m_shape = std::move(shape);
    else
        mask = new DeviceMask(window, std::move(shape));
    mask->apply();
}

bool DeviceMask::eventFilter(QObject *watched, QEvent *event)
{
    // Qt gives a new platform window the logical mask when it creates it,
    // before the window shows.
    const auto type = event->type();
    if (watched == &m_window &&
        (type == QEvent::Show || type == QEvent::ScreenChangeInternal || type == QEvent::WinIdChange))
        apply();
    return false;
}

void DeviceMask::apply()
{
    QWindow *window = m_window.windowHandle();
    // Before the native window exists nothing can be masked; a later Show or WinIdChange applies
    // it.
    if (!window || !window->handle())
        return;
    const qreal ratio = window->devicePixelRatio();
    // At ratio 1 the logical mask Qt already set is left in place.
    if (ratio == 1.0)
        return;
    window->handle()->setMask(m_shape(ratio));
}
