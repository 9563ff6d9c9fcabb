#pragma once

#include <QHash>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

// A real X display for the end-to-end tests: Xvfb on a free display number
// with a window manager, driven with xdotool as a user drives the mouse and
// the keyboard.
class XSession
{
public:
    // Without a window manager, the display is left to a client that manages
    // its own windows, such as a Wayland compositor drawn into it.
    explicit XSession(bool windowManager = true);
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    // A screen of `size` pixels whose desktop asks for `dotsPerInch` (Xft.dpi:
    // 120 is a scale of 1.25).
    bool start(QSize size = QSize(1024, 768), int dotsPerInch = 96);
    QString display() const { return m_display; }

    // xdotool's output, or an empty string when it failed or timed out.
    QString xdotool(const QStringList &arguments, int timeoutMs = 10000) const;

    // The first visible window with this title, waiting for it to show.
    QString waitForWindow(const QString &title, int timeoutMs = 10000) const;
    QPoint windowOrigin(const QString &window) const;
    // The size of the window's client area.
    QSize windowSize(const QString &window) const;
    // The window's frame on the screen, from the frame extents that the
    // window manager announces; an empty rectangle while there are none.
    QRect frameRect(const QString &window, QSize clientSize) const;
    QSize screenSize() const;

    void moveTo(QPoint screenPoint) const;
    void click() const;
    void key(const QStringList &keys) const;
    // Holds the keys (xdotool's names, "alt+n") down for that long, then lets go.
    void holdKey(const QString &keys, int milliseconds) const;
    // The desktop's key repeat, as `xset r rate` sets it.
    bool setKeyRepeat(int delayMs, int perSecond) const;

private:
    // True when the program ran on this display and exited with status 0.
    bool answers(const QString &program, const QStringList &arguments) const;
    // What xwininfo prints for the window, by the name of each line.
    QHash<QString, QString> windowInfo(const QString &window) const;

    const bool m_withWindowManager;
    QString m_display;
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_windowManager;
    mutable QPoint m_pointer{-1, -1};
};
