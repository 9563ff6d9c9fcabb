#pragma once

// The program's own OK-only message box: a borderless, rounded window with a
// picture for its background, a title strip to drag it by, one message and
// an OK button made of two pictures (resting and hover) at the same place.
//
// Building the window is loading the box: the constructor creates the
// controls from the design values and runs Form_Load, which shapes the
// window.  OK unloads the box: it hides and deletes itself, controls and
// all; MessageBoxOKOnly builds a new one for the next message.

#include "controls/classicinput.h"

#include <QPixmap>
#include <QRegion>
#include <QWidget>

class ButtonFace;
class QLabel;

class FrmMessageBoxOKOnly : public QWidget
{
    Q_OBJECT
public:
    explicit FrmMessageBoxOKOnly(QWidget *parent = nullptr);
    ~FrmMessageBoxOKOnly() override;

    // Gives the window the shape of a rounded rectangle of its own size, with
    // corner ellipses of the given size in pixels.
    static void MakeFormCornerRounded(QWidget &window, qint32 ellipseWidth, qint32 ellipseHeight);
    // The classic round-rectangle region: right and bottom exclusive, each
    // corner cut along a quarter of an ellipseWidth x ellipseHeight ellipse.
    static QRegion roundRectRegion(int left, int top, int right, int bottom, int ellipseWidth,
                                   int ellipseHeight);
    // The same shape at a device pixel ratio: the rectangle and the ellipses
    // scaled to device pixels first, then cut pixel by pixel.
    static QRegion deviceRoundRectRegion(int right, int bottom, int ellipseWidth, int ellipseHeight,
                                         qreal ratio);

    void Form_Load();
    void Form_MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void Image1_MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void Image2_Click();
    void ImgFormMove_MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void ImgFormMove_MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void ImgFormMove_MouseUp(qint16 Button, qint16 Shift, float X, float Y);

    // Hides the window and deletes it, with its controls, once control is
    // back in the event loop.
    void Unload();

    bool isDragging() const { return IsDragging; }
    qint16 dragStartX() const { return DragStartX; }
    qint16 dragStartY() const { return DragStartY; }

    // The controls, front to back.  Callers set the message through
    // lblwhatToshow.
    QLabel *const ImgFormMove;
    QLabel *const lblMessageBoxTitle;
    QLabel *const lblwhatToshow;
    QLabel *const Image1;
    QLabel *const Image2;
    // OK for the keyboard and screen readers; it has the focus, and Enter,
    // Space and Escape press it.
    ButtonFace *const cmdOK;

Q_SIGNALS:
    void unloaded();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPixmap m_background;
    ClassicInput::ClickTracker m_clicks;
    bool m_unloading = false;

    bool IsDragging = false;
    qint16 DragStartX = 0; // twips, within ImgFormMove
    qint16 DragStartY = 0;
};
