#pragma once

#include <QObject>

class QWidget;

// Keeps Enter and Escape that were meant for an open pop-up (the day list,
// the calendar) from also reaching the window.
//
// Under a compositor the keyboard stays with the window while a pop-up is
// open, and Qt hands each key on to the pop-up.  The day list takes Enter as
// it is announced and closes at once; the key press that follows then finds
// no pop-up open and would go on to the window, where Enter runs Next.  A
// press whose announcement met an open pop-up belongs to the pop-up.
class PopupKeyGuard final : public QObject
{
public:
    explicit PopupKeyGuard(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    int m_key = 0;
    quint64 m_timestamp = 0;
};
