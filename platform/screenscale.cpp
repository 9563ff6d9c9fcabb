#include "screenscale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>

#include <cmath>

namespace {

// The factor that QT_SCALE_FACTOR puts over every screen's own, read as Qt
// reads it: a screen's factor of its own comes on top of it.
qreal globalFactor()
{
    bool ok = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

bool roundsFactors()
{
    const auto policy = QGuiApplication::highDpiScaleFactorRoundingPolicy();
    return policy != Qt::HighDpiScaleFactorRoundingPolicy::PassThrough &&
           policy != Qt::HighDpiScaleFactorRoundingPolicy::Unset;
}

// The desktop's scale of a screen.  Where Qt has rounded it, the scale
// before rounding: that of the screen's dots per inch.
qreal desktopScale(const QScreen &screen, bool rounded)
{
    const QPlatformScreen *platform = screen.handle();
    if (!rounded || !platform || qEnvironmentVariable("QT_ENABLE_HIGHDPI_SCALING") == QLatin1String("0"))
        return screen.devicePixelRatio();
    return globalFactor() * platform->devicePixelRatio() * platform->logicalDpi().first /
           platform->logicalBaseDpi().first;
}

void fitScreen(QScreen &screen, QSize design, bool rounded)
{
    const QPlatformScreen *platform = screen.handle();
    if (!platform)
        return;
    const qreal desktop = desktopScale(screen, rounded);
    const QSize available = platform->availableGeometry().size() * platform->devicePixelRatio();
    QMargins frame = ScreenScale::FrameAllowance;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        frame.setTop(frame.top() + ScreenScale::PanelAllowance);
    const qreal chosen = ScreenScale::largestFitting(design, desktop, available, frame);
    if (rounded || !qFuzzyCompare(chosen, desktop))
        ScreenScale::setScale(screen, chosen);
}

} // namespace

qreal ScreenScale::largestFitting(QSize design, qreal desktop, QSize available, QMargins frame)
{
    const auto fits = [&](qreal scale) {
        const qreal width =
            std::ceil(design.width() * scale) + std::ceil((frame.left() + frame.right()) * desktop);
        const qreal height =
            std::ceil(design.height() * scale) + std::ceil((frame.top() + frame.bottom()) * desktop);
        return width <= available.width() && height <= available.height();
    };
    if (desktop <= 1.0 || fits(desktop))
        return desktop;
    // The largest multiple of the step below the desktop's scale that fits.
    for (qreal scale = std::ceil(desktop / Step - 1.0) * Step; scale > 1.0; scale -= Step) {
        if (fits(scale))
            return scale;
    }
    return 1.0;
}

void ScreenScale::fitEveryScreen(QSize design)
{
    // Under a rounding policy (QT_SCALE_FACTOR_ROUNDING_POLICY=Round turns
    // 1.25 into 1 and 1.5 into 2), Qt makes up the difference in the screen's
    // dots per inch, and the styles size the check boxes by those: the
    // window is drawn at the desktop's exact scale instead, as by default.
    const bool rounded = roundsFactors();
    if (rounded)
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    for (QScreen *screen : QGuiApplication::screens())
        fitScreen(*screen, design, rounded);
    // A screen plugged in later: the window may be moved there.
    static QMetaObject::Connection added;
    QObject::disconnect(added);
    added = QObject::connect(qApp, &QGuiApplication::screenAdded, qApp,
                             [design](QScreen *screen) { fitScreen(*screen, design, false); });
}

void ScreenScale::setScale(QScreen &screen, qreal scale)
{
    // A screen's own factor replaces the one that Qt derives from its dots
    // per inch; QT_SCALE_FACTOR and the platform's own ratio (Wayland's
    // buffer scale) still multiply it.
    const qreal platformRatio = screen.handle() ? screen.handle()->devicePixelRatio() : 1.0;
    const qreal factor = scale / (globalFactor() * platformRatio);
    // Qt looks at screens' own factors only once one of them differs from
    // 1: a screen that must be set to 1 is set to another factor first.
    if (qFuzzyCompare(factor, 1.0))
        QHighDpiScaling::setScreenFactor(&screen, 2.0);
    QHighDpiScaling::setScreenFactor(&screen, factor);
    QGuiApplicationPrivate::resetCachedDevicePixelRatio();
}
