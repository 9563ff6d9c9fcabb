#include "accessiblenames.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

struct Name
{
    const char *control;
    const char *name;
    bool button;
};

constexpr Name Names[] = {
    {"ImgCancelNormal", "Cancel", true},
    {"ImgCancelMouseMove", "Cancel", true},
    {"ImgNextNormal", "Next", true},
    {"ImgNextMoiuseMove", "Next", true},
    {"ImgRegNormal", "Back", true},
    {"ImgRegMouseMove", "Back", true},
    {"lblback", "Back", true},
    {"chkIEFavSheild", "Internet Explorer Favorites Shield", false},
    {"chkIETrackingCookieShiled", "Internet Explorer Tracking Cookie Shield", false},
    {"chkIEHijackSheild", "Internet Explorer Hijack Shield", false},
    {"ChkTimelyScanMemorySheild", "Memory Shield", false},
    {"chkSpyInstallationSheild", "Spy Installation Shield", false},
    {"chkWindowsMessagingService", "Windows Messaging Service", false},
    {"chkHostFileSheild", "Host File Shield", false},
    {"chkStartupGaurd", "Windows Program Startup Shield", false},
    {"chkAutomaticUpdate", "Automatic Check for updates", false},
    {"chkRunAtStartup", "Start Vantorel when windows starts", false},
    {"chkDisableSplashScreen", "Disable Splash Screen", false},
    {"chkVeiwNews", "View News at startup", false},
    {"chkAutomaticScanYesOrNo", "Enable auto scan", false},
    {"cmbDays", "Run Scan on", false},
    {"dtpScheduleDate", "dated", false},
    {"dtpScheduleTime", "at", false},
};

const char *const ButtonProperty = "accessibleButton";

QAccessibleInterface *pictureButtonFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QLabel") && object && object->property(ButtonProperty).toBool())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Button);
    return nullptr;
}

} // namespace

void AccessibleNames::apply(const QHash<QString, QWidget *> &controls)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pictureButtonFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled)

    for (const Name &entry : Names) {
        QWidget *w = controls.value(QString::fromLatin1(entry.control));
        if (!w)
            continue;
        if (entry.button) {
            w->setProperty(ButtonProperty, true);
            // A label builds its interface as soon as it gets its text; drop
            // that one so that the next query makes a button of it.
            if (QAccessibleInterface *built = QAccessible::queryAccessibleInterface(w))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(built));
        }
        w->setAccessibleName(QString::fromLatin1(entry.name));
    }
}

QString AccessibleNames::fromHint(const QString &hint)
{
    QString name = hint.trimmed();
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name.trimmed();
}
