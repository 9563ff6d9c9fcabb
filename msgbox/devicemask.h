#pragma once

#include <QObject>
#include <QRegion>

#include <functional>

class QWidget;

// Gives a top-level window its shape at device pixels.  QWidget::setMask
// takes its region in logical pixels, so at a scale factor of 2 a rounded
// corner would be the 1x staircase with every step doubled; the platform
// window takes the region at device pixels.  The shape is made again when
// the window gets a new platform window or moves to a screen of another
// scale.  At scale 1 the logical mask is already exact and is left alone.
class DeviceMask final : public QObject
{
public:
    // The window's shape for a device pixel ratio, in device pixels.
    using Shape = std::function<QRegion(qreal devicePixelRatio)>;

    // Sets or replaces the window's device shape; it lives with the window.
    static void set(QWidget &window, Shape shape);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DeviceMask(QWidget &window, Shape shape);
    void apply();

    QWidget &m_window;
    Shape m_shape;
};
