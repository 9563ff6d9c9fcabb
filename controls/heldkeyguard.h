#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

// A key held down presses a button once, as a click does.
//
// A held key repeats, and no repeat may press a button again: not Next on
// the page the first press opened, nor OK in the message box it opened.
// Qt marks repeats (isAutoRepeat), but not every one.  Under X11 a repeat
// comes as a release and a press stamped with the same server time, and Qt
// marks the pair only when the press has already been read from the
// connection as the release is handled, and often it has not.  Access keys
// (QShortcut) go by the same mark.
//
// The guard sees each key event of its window before the window's access
// keys and widgets do, and takes the repeats of the keys that press buttons
// (Enter, Escape, Space, and any key with Alt) away from both; other keys,
// the arrows and digits in the pickers, repeat as ever.  A press is a repeat
// when Qt says so, or when it comes within a millisecond of a release of the
// same key: no hand presses a key again that fast.  So a message box opened
// by a held key stays open until the key is let go and pressed anew.
class HeldKeyGuard final : public QObject
{
public:
    explicit HeldKeyGuard(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isRepeat(const QKeyEvent &press) const;
    static bool pressesButtons(const QKeyEvent &key);

    QWidget &m_window;
    // The last release of a key, by its code on the keyboard and its time.
    quint32 m_releasedKey = 0;
    quint64 m_releasedAt = 0;
};
