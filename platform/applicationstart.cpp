#include "applicationstart.h"

#include <QList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::function<void(const QString &)> lineCopy;
QList<HeldMessage> heldMessages;

// The user's language for the line, when there is one to say.
std::function<QString(const char *)> translateLine;

// One line instead of Qt's page of advice and an abort.
[[noreturn]] void exitWithLine(const char *reason)
{
    const QString said = translateLine ? translateLine(reason) : QString::fromUtf8(reason);
    const QString line = QStringLiteral("VantorelWizard: ") + said;
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    if (lineCopy)
        lineCopy(line);
    std::fflush(nullptr);
    std::_Exit(ApplicationStart::NoDisplayPlatformExitCode);
}

[[noreturn]] void noDisplay()
{
    //: Printed after "VantorelWizard: " when the wizard is started with no
    //: desktop to show its window on (over SSH, say).
    exitWithLine(QT_TRANSLATE_NOOP("ApplicationStart", "no display was found."));
}

// While the platform is set up, its complaints are held back: when it fails
// for want of a display, they would only bury the one line that matters.
void holdWhileStarting(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, QByteArray(context.category), text});
        return;
    }
    // The platform gave up, and said before that it found no display (a
    // named X display with no server, a Wayland socket that is gone).
    const bool noServer =
        std::any_of(heldMessages.cbegin(), heldMessages.cend(), [](const HeldMessage &held) {
            return held.text.contains(QLatin1String("display"), Qt::CaseInsensitive);
        });
    // Without a display, or with a platform plugin that is not there or
    // cannot start: one line, not Qt's page of advice and an abort.
    if (text.contains(QLatin1String("platform plugin"))) {
        if (noServer)
            noDisplay();
        //: Printed after "VantorelWizard: " when Qt's display platform
        //: (X11, Wayland) is missing or fails to start.
        exitWithLine(QT_TRANSLATE_NOOP("ApplicationStart", "the display platform could not be started."));
    }
    // Anything else is reported as Qt reports it.
    for (const HeldMessage &held : std::as_const(heldMessages))
        std::fprintf(stderr, "%s\n", qPrintable(held.text));
    previousHandler(type, context, text);
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// On a Wayland session that also offers X11 (XWayland), Qt would choose
// Wayland.  There the compositor alone places windows: the wizard could not
// start centred, nor put its message box over itself.  On X11 both windows
// are placed as designed, and the box's shape is exact.  Wayland stays the
// fall-back, and a platform that the user names is taken as named.
bool preferX11()
{
    const bool wayland =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    return wayland && !qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

bool displayNamed()
{
    // Without a platform chosen, or with one of the two that need a display
    // server, there must be a display to connect to.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
#endif

} // namespace

void ApplicationStart::alsoWriteLineTo(std::function<void(const QString &)> write)
{
    lineCopy = std::move(write);
}

void ApplicationStart::translateLinesBy(std::function<QString(const char *)> translate)
{
    translateLine = std::move(translate);
}

std::unique_ptr<QApplication> ApplicationStart::create(int &argc, char **argv)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!displayNamed())
        noDisplay();
#endif
    previousHandler = qInstallMessageHandler(holdWhileStarting);
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Only for the choice: the main program, started later, gets the
    // environment as it was.
    const bool x11First = preferX11();
    if (x11First)
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    auto app = std::make_unique<QApplication>(argc, argv);
    if (x11First)
        qunsetenv("QT_QPA_PLATFORM");
#else
    auto app = std::make_unique<QApplication>(argc, argv);
#endif
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &message : std::as_const(heldMessages)) {
        QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previousHandler(message.type, context, message.text);
    }
    heldMessages.clear();
    return app;
}
