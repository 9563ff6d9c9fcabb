#pragma once

#include <QPixmap>
#include <QWidget>

// A borderless container that paints its picture unscaled from its top-left
// corner; where the picture does not reach, the window background colour shows.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};
