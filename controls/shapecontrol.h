#pragma once

#include <QColor>
#include <QWidget>

// A rectangle outline one pixel wide with a transparent inside.  Like the
// classic shape control it takes no mouse input of its own.
class ShapeControl : public QWidget
{
    Q_OBJECT
public:
    explicit ShapeControl(QColor border, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_border;
};
