/*
 * Shows one Picture, loaded through Pictures::load at the first paint after setPicture and kept
 * until the picture changes.
 */
#include "picturebox.h"

#include <QPainter>

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
    // Each paint fills the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(Picture picture)
{
    m_picture = picture;
    m_pixels = {};
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    if (m_pixels.isNull() && m_picture != Picture::None)
        m_pixels = Pictures::load(m_picture, devicePixelRatioF());
    painter.drawPixmap(0, 0, m_pixels);
}
