#pragma once

#include "pictures.h"

#include <QPixmap>
#include <QWidget>

// A borderless container that paints its picture unscaled from its top-left
// corner; where the picture does not reach, the window background colour
// shows.  The picture is decoded when the box is first painted, so a panel
// that stays hidden costs nothing at start-up.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(Picture picture);
    Picture picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Picture m_picture = Picture::None;
    QPixmap m_pixels;
};
