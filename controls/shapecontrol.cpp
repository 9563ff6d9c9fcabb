#include "shapecontrol.h"

#include <QPainter>

ShapeControl::ShapeControl(QColor border, QWidget *parent)
    : QWidget(parent)
    , m_border(border)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeControl::paintEvent(QPaintEvent *)
{
    // Four bands one pixel wide, filled rather than stroked: at a scale such
    // as 1.5 the control starts between two device pixels, and a stroked
    // outline's top and left sides then fall outside what it may paint.
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(QRect(0, 0, w, 1), m_border);
    painter.fillRect(QRect(0, h - 1, w, 1), m_border);
    painter.fillRect(QRect(0, 0, 1, h), m_border);
    painter.fillRect(QRect(w - 1, 0, 1, h), m_border);
}
