#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

class QPainter;

// The dotted focus rectangle of classic controls, for controls that draw
// none a user can see: pages, pictures and check boxes without text.  One
// mark per window follows the focus among the controls given to it; it
// shows only once the window has been used with the keyboard, so a mouse
// user never sees it.  It frames what shows of the control on screen, with
// a partner beside it if it has one (a check box's explanation label).
class FocusMark : public QWidget
{
    Q_OBJECT
public:
    enum class Frame
    {
        Inside, // along the inside of what shows: a page, a picture
        Around  // just outside the control and its partner: a small box
    };

    explicit FocusMark(QWidget *window);

    void mark(QWidget *control, Frame frame, QWidget *partner = nullptr);

    // The control framed now, or nullptr.
    QWidget *marked() const;
    // Whether the frame shows now.
    bool shows() const;

    // A dotted rectangle along the inside of `frame`, its dots alternately
    // dark and light so that it shows on any picture.
    static void drawDotted(QPainter &painter, const QRect &frame);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void follow(QWidget *now);

    QWidget *const m_window;
    struct Marked
    {
        Frame frame;
        QPointer<QWidget> partner;
    };
    QHash<QWidget *, Marked> m_controls;
    QPointer<QWidget> m_marked;
};
