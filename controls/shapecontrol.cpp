#include "shapecontrol.h"

#include <QPainter>

#include <cmath>

ShapeControl::ShapeControl(QColor border, QWidget *parent)
    : QWidget(parent)
    , m_border(border)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    if (ratio == std::floor(ratio)) {
        painter.setPen(m_border);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    // At a ratio such as 1.5 the control may begin between two device
    // pixels, and a stroked outline's top and left sides then fall outside
    // what it may paint: four bands one pixel wide are filled instead.
    const int w = width();
    const int h = height();
    painter.fillRect(QRect(0, 0, w, 1), m_border);
    painter.fillRect(QRect(0, h - 1, w, 1), m_border);
    painter.fillRect(QRect(0, 0, 1, h), m_border);
    painter.fillRect(QRect(w - 1, 0, 1, h), m_border);
}
