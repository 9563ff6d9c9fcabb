/*
 * Keeps one overlay widget per window that follows the application's focus among registered
 * controls and draws a dotted frame over the focused one. mark() registers a control with its
 * frame kind and optional partner; every focus change runs follow(), which moves the overlay into
 * the focused control's container and sizes it to what shows of the control. Painting happens only
 * while ClassicInput reports the window as used with the keyboard.
 */
#include "focusmark.h"

#include "accessibletree.h"
#include "classicinput.h"

#include <QApplication>
#include <QPainter>

FocusMark::FocusMark(QWidget *window)
    : QWidget(window)
    , m_window(window)
{
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    AccessibleTree::leaveOut(this);
    hide();
    // Every focus change in the whole application arrives here; follow() hides the mark for those
    // outside its window.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
}

void FocusMark::mark(QWidget *control, Frame frame, QWidget *partner)
{
    m_controls.insert(control, Marked{frame, partner});
    // A destroyed control leaves the table, so a later widget at the same address cannot match its
    // stale entry.
    connect(control, &QObject::destroyed, this, [this, control] { m_controls.remove(control); });
    if (control->hasFocus())
        follow(control);
}

QWidget *FocusMark::marked() const
{
    return m_marked.data();
}

bool FocusMark::shows() const
{
    return m_marked && isVisible() && ClassicInput::focusCuesShown(m_window);
}

void FocusMark::follow(QWidget *now)
{
    const auto found = now ? m_controls.constFind(now) : m_controls.constEnd();
    // An unregistered control, one in another window, or a control with no parent widget hides the
    // mark.
    if (found == m_controls.constEnd() || now->window() != m_window || !now->parentWidget()) {
        m_marked = nullptr;
        hide();
        return;
    }
    m_marked = now;
    // The mark lies in the control's container, in front of the control, and
    // is clipped as the control is.
    QWidget *holder = now->parentWidget();
    // Only the part not clipped by ancestors is framed; a control with nothing showing falls back
    // to its whole rect.
    QRect frame = now->visibleRegion().boundingRect();
    if (frame.isEmpty())
        frame = now->rect();
    frame.translate(now->pos());
    // A partner counts only when it shares the container, since its geometry is in that
    // container's coordinates.
    if (const QWidget *partner = found->partner; partner && partner->parentWidget() == holder)
        frame = frame.united(partner->geometry());
    // Around adds 2 pixels on each side: a 13×13 box at (10,10) gets a 17×17 frame at (8,8).
    if (found->frame == Frame::Around)
        frame.adjust(-2, -2, 2, 2);
    if (parentWidget() != holder)
        setParent(holder);
    // Cut to the container's rect so the mark never reaches past it.
    setGeometry(frame & holder->rect());
    raise();
    show();
    update();
}

void FocusMark::paintEvent(QPaintEvent *)
{
    if (!shows())
        return;
    QPainter painter(this);
    drawDotted(painter, rect());
}

void FocusMark::drawDotted(QPainter &painter, const QRect &frame)
{
    int i = 0;
    // One counter runs through all four sides, so the dots keep alternating around the corners.
    const auto dot = [&](int x, int y) { painter.fillRect(x, y, 1, 1, (i++ % 2) ? Qt::white : Qt::black); };
    // Each side stops one pixel short of its end, so every corner is drawn exactly once.
    for (int x = frame.left(); x < frame.right(); ++x)
        dot(x, frame.top());
    for (int y = frame.top(); y < frame.bottom(); ++y)
        dot(frame.right(), y);
    for (int x = frame.right(); x > frame.left(); --x)
        dot(x, frame.bottom());
    for (int y = frame.bottom(); y > frame.top(); --y)
        dot(frame.left(), y);
}
