/*
 * Starts a private Xvfb on the first free display number from 70 to 99 and waits until the server
 * answers. It can then set Xft.dpi on the root window and start openbox. After that it drives the
 * display through short runs of xdotool, xprop, xwininfo and xset. Every helper runs its tool with
 * DISPLAY set to the display that start chose, so the helpers only mean something once start has
 * succeeded. The pointer position is kept between calls to moveTo, and the destructor stops the
 * window manager before the server.
 */
#include "xsession.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace {

// Copies the whole system environment so the tools still find PATH and the rest, and overrides
// DISPLAY alone.
QProcessEnvironment displayEnvironment(const QString &display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    return env;
}

// Asks the process to end and waits up to three seconds, then kills it and waits again; a null
// pointer or a process that is not running is left alone.
void stop(QProcess *process)
{
    if (process && process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
}

} // namespace

XSession::XSession(bool windowManager)
    : m_withWindowManager(windowManager)
{}

XSession::~XSession()
{
    // The window manager is stopped first, while the display it is connected to still exists.
    stop(m_windowManager.get());
    stop(m_server.get());
}

bool XSession::start(QSize size, int dotsPerInch)
{
    // The loop stops at the first number whose server comes up, because m_server is then set; a
    // lock file or socket for a number means another server has it, e.g. if only :70 has a lock
    // file, :71 is the first tried.
    for (int number = 70; number < 100 && !m_server; ++number) {
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) ||
            QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            continue;
        auto server = std::make_unique<QProcess>();
        // Only the server's error output is forwarded to the test's own; its standard output stays
        // with the QProcess.
        server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString display = QStringLiteral(":%1").arg(number);
        // With the default size this is "1024x768x24", a 24-bit screen; -nolisten tcp leaves it
        // reachable only through its local socket.
        server->start(QStringLiteral("Xvfb"),
                      {display, QStringLiteral("-screen"), QStringLiteral("0"),
                       QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()),
                       QStringLiteral("-noreset"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        // A server that cannot be launched at all ends start, instead of trying the next number.
        if (!server->waitForStarted(5000))
            return false;
        // Waits up to ten seconds for the socket, stopping early when it appears or when the
        // server exits.
        const QDeadlineTimer deadline(10000);
        while (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) && !deadline.hasExpired() &&
               server->state() == QProcess::Running)
            QThread::msleep(20);
        // A server still running is accepted even if the deadline passed before its socket showed;
        // the wait for an answer below covers that case.
        if (server->state() != QProcess::Running)
            continue; // someone else took the number meanwhile
        m_display = display;
        m_server = std::move(server);
    }
    // Every number from 70 to 99 was taken or lost to another server.
    if (!m_server)
        return false;

    // The server's socket appears before it takes connections, and a window
    // manager started then gives up at once: wait for the server to answer.
    // (-noreset: otherwise the server resets when that probe disconnects, and
    // a client connecting meanwhile is turned away.)
    const QDeadlineTimer deadline(20000);
    // xprop on the root window exits with 0 only once the server accepts connections; the
    // 20-second deadline started here also bounds the wait for the window manager below.
    while (!answers(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WM_NAME")})) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }

    // The desktop's scale, as desktops set it: Qt reads Xft.dpi from the
    // resources on the root window.
    if (dotsPerInch != 96 &&
        !answers(QStringLiteral("xprop"),
                 {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("RESOURCE_MANAGER"),
                  QStringLiteral("8s"), QStringLiteral("-set"), QStringLiteral("RESOURCE_MANAGER"),
                  QStringLiteral("Xft.dpi:\t%1\n").arg(dotsPerInch)}))
        return false;

    // Without a window manager m_windowManager stays null, which stop() skips.
    if (!m_withWindowManager)
        return true;
    m_windowManager = std::make_unique<QProcess>();
    // Only the server's display is set; openbox's output goes nowhere, so it cannot fill the test
    // log.
    m_windowManager->setProcessEnvironment(displayEnvironment(m_display));
    m_windowManager->setStandardOutputFile(QProcess::nullDevice());
    m_windowManager->setStandardErrorFile(QProcess::nullDevice());
    m_windowManager->start(QStringLiteral("openbox"), {});
    if (!m_windowManager->waitForStarted(5000))
        return false;
    // The window manager is up once it has announced itself on the root window.
    while (!deadline.hasExpired()) {
        // A fresh probe each round, under the deadline the server wait started, so both waits
        // together stay within the same 20 seconds.
        QProcess probe;
        probe.setProcessEnvironment(displayEnvironment(m_display));
        probe.start(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        probe.waitForFinished(3000);
        // xprop prints "window id" only when the property holds a window, which the window manager
        // sets once it runs.
        if (probe.readAllStandardOutput().contains("window id"))
            return true;
        QThread::msleep(50);
    }
    return false;
}

// Succeeds only if the program finishes within three seconds, exits normally and returns 0; a
// program that cannot start fails the wait and so counts as no answer.
bool XSession::answers(const QString &program, const QStringList &arguments) const
{
    QProcess probe;
    probe.setProcessEnvironment(displayEnvironment(m_display));
    // Output is thrown away because only the exit status matters.
    probe.setStandardOutputFile(QProcess::nullDevice());
    probe.setStandardErrorFile(QProcess::nullDevice());
    probe.start(program, arguments);
    return probe.waitForFinished(3000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

QString XSession::xdotool(const QStringList &arguments, int timeoutMs) const
{
    QProcess process;
    process.setProcessEnvironment(displayEnvironment(m_display));
    process.start(QStringLiteral("xdotool"), arguments);
    // A timed-out run is killed and reaped so that no xdotool outlives the call, and the failure
    // is reported as an empty string.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    // A crash or a nonzero exit also gives an empty string, so callers cannot tell a failure from
    // a command that prints nothing.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    // trimmed drops the trailing newline, so a search gives bare window ids.
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QString XSession::waitForWindow(const QString &title, int timeoutMs) const
{
    // The title is a regular expression anchored at both ends, so "Setup" matches a window named
    // exactly "Setup" and not "Setup Wizard"; --sync makes xdotool wait, up to timeoutMs, until
    // one matches.
    const QString found =
        xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--name"), QLatin1Char('^') + title + QLatin1Char('$')},
                timeoutMs);
    // Several matches come one id per line and only the first is kept; a timeout gives an empty
    // string.
    return found.section(QLatin1Char('\n'), 0, 0);
}

QHash<QString, QString> XSession::windowInfo(const QString &window) const
{
    // xwininfo, not xdotool: under a reparenting window manager xdotool
    // counts the frame's offset twice.
    QProcess process;
    process.setProcessEnvironment(displayEnvironment(m_display));
    process.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    process.waitForFinished(5000);
    QHash<QString, QString> fields;
    for (const QString &line :
         QString::fromLocal8Bit(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // Each line is split at its first colon only, so "  Absolute upper-left X:  120" gives the
        // key "Absolute upper-left X" and the value "120", and values holding colons stay whole;
        // lines without a colon are dropped.
        if (line.contains(QLatin1Char(':')))
            fields.insert(line.section(QLatin1Char(':'), 0, 0).trimmed(),
                          line.section(QLatin1Char(':'), 1).trimmed());
    }
    // Empty when xwininfo failed or printed nothing.
    return fields;
}

QPoint XSession::windowOrigin(const QString &window) const
{
    // A missing field reads as an empty string whose toInt() is 0, so an unknown window gives (0,
    // 0).
    const auto info = windowInfo(window);
    return {info.value(QStringLiteral("Absolute upper-left X")).toInt(),
            info.value(QStringLiteral("Absolute upper-left Y")).toInt()};
}

QSize XSession::windowSize(const QString &window) const
{
    const auto info = windowInfo(window);
    // Missing fields give 0 here too, so an unknown window has an empty size.
    return {info.value(QStringLiteral("Width")).toInt(), info.value(QStringLiteral("Height")).toInt()};
}

QRect XSession::frameRect(const QString &window, QSize clientSize) const
{
    QProcess process;
    process.setProcessEnvironment(displayEnvironment(m_display));
    process.start(QStringLiteral("xprop"),
                  {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")});
    process.waitForFinished(5000);
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    // Takes everything after the first '=' and splits it at commas, e.g. " 1, 1, 22, 4" gives left
    // 1, right 1, top 22, bottom 4.
    const QStringList extents = output.section(QLatin1Char('='), 1).split(QLatin1Char(','));
    // Without the property xprop prints no '=', and the result is an empty rectangle.
    if (!output.contains(QLatin1Char('=')) || extents.size() != 4)
        return {};
    const int left = extents[0].trimmed().toInt();
    const int right = extents[1].trimmed().toInt();
    const int top = extents[2].trimmed().toInt();
    const int bottom = extents[3].trimmed().toInt();
    const QPoint origin = windowOrigin(window);
    // The frame grows the client area outward: with the client at (100, 50), a client size of
    // 640x480 and extents 1, 1, 22, 4, the frame is 642x506 at (99, 28).
    return QRect(origin - QPoint(left, top), clientSize + QSize(left + right, top + bottom));
}

QSize XSession::screenSize() const
{
    // xdotool prints "width height"; any other output, the empty string of a failure included,
    // gives an invalid size.
    const QStringList size = xdotool({QStringLiteral("getdisplaygeometry")}).split(QLatin1Char(' '));
    return size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
}

void XSession::moveTo(QPoint screenPoint) const
{
    // xdotool's --sync waits for the pointer to move, which it never does
    // when it is already there.
    if (screenPoint == m_pointer)
        return;
    // Remembered before xdotool runs, and m_pointer starts at (-1, -1), so the first move always
    // happens; the member is mutable so that this const method can update it.
    m_pointer = screenPoint;
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(screenPoint.x()),
             QString::number(screenPoint.y())});
    // Let the program see the move before anything else happens.
    QThread::msleep(60);
}

void XSession::click() const
{
    // Button 1 is the left button; the pause lets the program handle the click before the next
    // step.
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    QThread::msleep(120);
}

void XSession::key(const QStringList &keys) const
{
    // --delay 60 puts 60 ms between the keys of the list.
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + keys);
    QThread::msleep(120);
}

void XSession::holdKey(const QString &keys, int milliseconds) const
{
    // The keys stay down through the sleep, so a hold longer than the key-repeat delay set by
    // setKeyRepeat produces repeats.
    xdotool({QStringLiteral("keydown"), keys});
    QThread::msleep(ulong(milliseconds));
    xdotool({QStringLiteral("keyup"), keys});
    QThread::msleep(120);
}

bool XSession::setKeyRepeat(int delayMs, int perSecond) const
{
    // e.g. setKeyRepeat(500, 30) runs "xset r rate 500 30"; true only when xset exits with 0.
    return answers(QStringLiteral("xset"), {QStringLiteral("r"), QStringLiteral("rate"),
                                            QString::number(delayMs), QString::number(perSecond)});
}
