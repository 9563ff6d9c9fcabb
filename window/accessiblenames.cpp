#include "accessiblenames.h"

#include "controls/accessibletree.h"
#include "controls/datetimepicker.h"
#include "controls/droplistaccessible.h"
#include "wizarddefinition.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

namespace {

// What a screen reader calls each check box, the day list and the pictures
// of the banner band.  A check box's name is the start of its explanation.
struct Name
{
    const char *control;
    const char *name;
};

constexpr Name Names[] = {
    //: Each check box's name is the same words as the start of its explanation on its page.
    {"chkIEFavSheild", QT_TRANSLATE_NOOP("AccessibleNames", "Internet Explorer Favorites Shield")},
    {"chkIETrackingCookieShiled",
     QT_TRANSLATE_NOOP("AccessibleNames", "Internet Explorer Tracking Cookie Shield")},
    {"chkIEHijackSheild", QT_TRANSLATE_NOOP("AccessibleNames", "Internet Explorer Hijack Shield")},
    {"ChkTimelyScanMemorySheild", QT_TRANSLATE_NOOP("AccessibleNames", "Memory Shield")},
    {"chkSpyInstallationSheild", QT_TRANSLATE_NOOP("AccessibleNames", "Spy Installation Shield")},
    {"chkWindowsMessagingService", QT_TRANSLATE_NOOP("AccessibleNames", "Windows Messaging Service")},
    {"chkHostFileSheild", QT_TRANSLATE_NOOP("AccessibleNames", "Host File Shield")},
    {"chkStartupGaurd", QT_TRANSLATE_NOOP("AccessibleNames", "Windows Program Startup Shield")},
    {"chkAutomaticUpdate", QT_TRANSLATE_NOOP("AccessibleNames", "Automatic Check for updates")},
    {"chkRunAtStartup", QT_TRANSLATE_NOOP("AccessibleNames", "Start Vantorel when windows starts")},
    {"chkDisableSplashScreen", QT_TRANSLATE_NOOP("AccessibleNames", "Disable Splash Screen")},
    {"chkVeiwNews", QT_TRANSLATE_NOOP("AccessibleNames", "View News at startup")},
    {"chkAutomaticScanYesOrNo", QT_TRANSLATE_NOOP("AccessibleNames", "Enable auto scan")},
    //: The day list's name: the same words as the label before it on the schedule page.
    {"cmbDays", QT_TRANSLATE_NOOP("AccessibleNames", "Run Scan on")},
    // The Tab stops of the banner band and the strip.
    //: The banner picture at the top of the wizard, as a screen reader names it.
    {"WebBrowser1", QT_TRANSLATE_NOOP("AccessibleNames", "Vantorel banner")},
    {"Picture2", QT_TRANSLATE_NOOP("AccessibleNames", "Vantorel banner")},
    //: The product's emblem at the right of the strip below the banner.
    {"Picture1", QT_TRANSLATE_NOOP("AccessibleNames", "Vantorel emblem")},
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
            w->setAccessibleName(QCoreApplication::translate("AccessibleNames", entry.name));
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
    // Top to bottom.  The lines are pieces of one paragraph; a translation
    // need not end each one in a blank.
    QStringList lines;
    for (const char *line : {"Label2", "Label3", "Label4", "Label5", "Label1"})
        lines.append(captionOf(line));
    return lines.join(QLatin1Char(' ')).simplified();
}

QString AccessibleNames::fromHint(const QString &hint)
{
    QString name = hint.trimmed();
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name.trimmed();
}
