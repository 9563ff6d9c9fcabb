#include "accessiblenames.h"

#include "controls/accessibletree.h"
#include "controls/datetimepicker.h"
#include "controls/droplistaccessible.h"
#include "wizarddefinition.h"

#include <QComboBox>
#include <QLabel>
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
    // The Tab stops of the banner band and the strip.
    {"WebBrowser1", "Vantorel banner"},
    {"Picture2", "Vantorel banner"},
    {"Picture1", "Vantorel emblem"},
};

// The labels that name the schedule row's fields for screen readers, which
// read a field with the label that a sighted user sees beside it.
struct FieldLabel
{
    const char *label;
    const char *field;
};
constexpr FieldLabel FieldLabels[] = {
    {"lblRunErrorFixerOn(0)", "cmbDays"},
    {"lblDate", "dtpScheduleDate"},
    {"lblAt", "dtpScheduleTime"},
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

void AccessibleNames::apply(const QHash<QString, QWidget *> &controls, const QHash<QString, QWidget *> &all)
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
            const QString title = fromHint(captionOf(page.title));
            w->setAccessibleName(title);
            AccessibleTree::readInVisualOrder(w, QAccessible::Pane);
        }
        // The title is the page's label: read once, as the page's name, and
        // not again among the page's other texts.  It is built after its page.
        auto *label = qobject_cast<QLabel *>(controls.value(QString::fromLatin1(page.title)));
        if (QWidget *w = all.value(QString::fromLatin1(page.panel)); label && w) {
            label->setAccessibleName(fromHint(captionOf(page.title)));
            label->setBuddy(w);
        }
    }
    for (const FieldLabel &pair : FieldLabels) {
        auto *label = qobject_cast<QLabel *>(controls.value(QString::fromLatin1(pair.label)));
        QWidget *field = controls.value(QString::fromLatin1(pair.field));
        if (!label || !field)
            continue;
        if (auto *picker = qobject_cast<DateTimePicker *>(field))
            picker->setLabel(label);
        else
            label->setBuddy(field);
        if (auto *list = qobject_cast<QComboBox *>(field))
            DropListAccessible::use(list);
    }
}

QString AccessibleNames::welcomeText()
{
    // Top to bottom; each line but the last ends in a blank.
    QString text;
    for (const char *line : {"Label2", "Label3", "Label4", "Label5", "Label1"})
        text += captionOf(line);
    return text.simplified();
}

QString AccessibleNames::fromHint(const QString &hint)
{
    QString name = hint.trimmed();
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name.trimmed();
}
