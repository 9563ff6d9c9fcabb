#include "accessiblenames.h"

#include "controls/accessibletree.h"
#include "wizarddefinition.h"

#include <QWidget>

namespace {

struct Name
{
    const char *control;
    const char *name;
};

constexpr Name Names[] = {
    {"chkIEFavSheild", "Internet Explorer Favorites Shield"},
    {"chkIETrackingCookieShiled", "Internet Explorer Tracking Cookie Shield"},
    {"chkIEHijackSheild", "Internet Explorer Hijack Shield"},
    {"ChkTimelyScanMemorySheild", "Memory Shield"},
    {"chkSpyInstallationSheild", "Spy Installation Shield"},
    {"chkWindowsMessagingService", "Windows Messaging Service"},
    {"chkHostFileSheild", "Host File Shield"},
    {"chkStartupGaurd", "Windows Program Startup Shield"},
    {"chkAutomaticUpdate", "Automatic Check for updates"},
    {"chkRunAtStartup", "Start Vantorel when windows starts"},
    {"chkDisableSplashScreen", "Disable Splash Screen"},
    {"chkVeiwNews", "View News at startup"},
    {"chkAutomaticScanYesOrNo", "Enable auto scan"},
    {"cmbDays", "Run Scan on"},
    {"dtpScheduleDate", "dated"},
    {"dtpScheduleTime", "at"},
};

// The pictures and the label that draw Cancel, Back and Next.  Each button
// has a face of its own that speaks for it, so screen readers skip these.
constexpr const char *DrawnButtons[] = {
    "ImgCancelNormal", "ImgCancelMouseMove", "ImgNextNormal", "ImgNextMoiuseMove",
    "ImgRegNormal",    "ImgRegMouseMove",    "lblback"};

// Each step panel is read as a page named by its title.
struct PanelTitle
{
    const char *panel;
    const char *title;
};
constexpr PanelTitle PanelTitles[] = {
    {"PicIESheilds", "Label7"},       {"PicWindowsMessagingSheild", "Label9"},
    {"PicHostFileSheild", "Label11"}, {"PicWindowsSratup", "Label13"},
    {"PicSpySettings", "Label16"},    {"PicAutoScan", "Label22"},
    {"PicFinish", "Label19"},
};

QString captionOf(const char *control)
{
    for (const ControlDef &def : WizardDefinition::controls()) {
        if (def.name == QLatin1String(control))
            return def.caption;
    }
    return {};
}

} // namespace

void AccessibleNames::apply(const QHash<QString, QWidget *> &controls)
{
    for (const Name &entry : Names) {
        if (QWidget *w = controls.value(QString::fromLatin1(entry.control)))
            w->setAccessibleName(QString::fromLatin1(entry.name));
    }
    for (const char *drawn : DrawnButtons) {
        if (QWidget *w = controls.value(QString::fromLatin1(drawn)))
            AccessibleTree::leaveOut(w);
    }
    for (const PanelTitle &page : PanelTitles) {
        if (QWidget *w = controls.value(QString::fromLatin1(page.panel))) {
            w->setAccessibleName(fromHint(captionOf(page.title)));
            AccessibleTree::readInVisualOrder(w, QAccessible::Pane);
        }
    }
}

QString AccessibleNames::fromHint(const QString &hint)
{
    QString name = hint.trimmed();
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name.trimmed();
}
