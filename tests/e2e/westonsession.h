#pragma once

#include "xsession.h"

#include <QImage>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <memory>

// A Wayland session for the end-to-end tests: Debian's weston drawing into
// a window of its own on a private Xvfb (its X11 back end), so that xdotool
// can drive the pointer and the keyboard as a user does.  Its socket lives
// in a runtime folder of its own, so parallel runs never meet.
class WestonSession
{
public:
    WestonSession();
    ~WestonSession();
    WestonSession(const WestonSession &) = delete;
    WestonSession &operator=(const WestonSession &) = delete;

    bool start();
    const XSession &x() const { return m_x; }

    // The environment of a client of the compositor: its socket and
    // runtime folder, and no X display to fall back on.
    QProcessEnvironment clientEnvironment() const;
    QString runtimeFolder() const { return m_runtime.path(); }
    QString socketName() const { return QStringLiteral("wayland-vantorel"); }

    // The compositor's screen, at the top-left corner of the X screen, so
    // that the two share their coordinates.
    static QSize outputSize() { return {960, 720}; }

    // What the screen shows, as the X server has it.
    QImage screenshot() const;

    // Where the picture shows on the screen (its pixels with an alpha of 255
    // must match exactly), or (-1, -1).
    static QPoint find(const QImage &screen, const QImage &picture);

private:
    // The compositor's window is on the X screen.
    bool outputShown() const;

    XSession m_x{false};
    QTemporaryDir m_runtime;
    std::unique_ptr<QProcess> m_weston;
};
