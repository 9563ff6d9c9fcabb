// What Qt offers for the same job, written the plain way: a QWizard of the
// wizard's size with its eight pages, the banner GIF over every page (read
// through Qt's image plugin), the same thirteen check boxes and the schedule
// fields; Finish writes the check boxes to a settings file.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPixmap>
#include <QSettings>
#include <QVBoxLayout>
#include <QWizard>
#include <QWizardPage>

#include <initializer_list>

namespace {

// One wizard page: its title, the names of its check boxes (each used as both the box's text and
// its object name), and whether it also carries the schedule fields.
struct PageDef
{
    const char *title;
    std::initializer_list<const char *> checkBoxes;
    bool schedule;
};

// The eight pages in wizard order; their lists hold 0+3+3+1+1+4+1+0 = 13 check boxes.
const PageDef Pages[] = {
    {"Welcome to the Vantorel Wizard", {}, false},
    {"Internet Explorer Shields ...",
     {"chkIEHijackSheild", "chkIETrackingCookieShiled", "chkIEFavSheild"},
     false},
    {"Windows Messaging and Memory Shield ...",
     {"chkWindowsMessagingService", "chkSpyInstallationSheild", "ChkTimelyScanMemorySheild"},
     false},
    {"Windows Host File Shield ...", {"chkHostFileSheild"}, false},
    {"Windows Programs Startup Shield  ...", {"chkStartupGaurd"}, false},
    {"Vantorel Settings ...",
     {"chkAutomaticUpdate", "chkVeiwNews", "chkDisableSplashScreen", "chkRunAtStartup"},
     false},
    {"Vantorel Auto Scan / Schedule Settings ...", {"chkAutomaticScanYesOrNo"}, true},
    {"Finished", {}, false},
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWizard wizard;
    wizard.setWindowTitle(QStringLiteral("Bench QWizard"));
    wizard.setWizardStyle(QWizard::ModernStyle);
    wizard.setPixmap(QWizard::BannerPixmap, QPixmap(QStringLiteral(":/bench/banner.gif")));
    wizard.setFixedSize(644, 528);

    // Every check box of every page, in page order, so the Finish handler can save them all
    // without walking the pages.
    QList<QCheckBox *> boxes;
    for (const PageDef &def : Pages) {
        // Made without a parent; addPage hands the page to the wizard, which then owns and deletes
        // it.
        auto *const page = new QWizardPage;
        page->setTitle(QString::fromLatin1(def.title));
        page->setSubTitle(QStringLiteral("Choose what Vantorel does for you."));
        auto *const layout = new QVBoxLayout(page);
        for (const char *name : def.checkBoxes) {
            auto *const box = new QCheckBox(QString::fromLatin1(name), page);
            // The object name doubles as the settings key written on Finish.
            box->setObjectName(QString::fromLatin1(name));
            layout->addWidget(box);
            boxes.append(box);
        }
        if (def.schedule) {
            auto *const days = new QComboBox(page);
            days->addItems(
                {QStringLiteral("Every Day"), QStringLiteral("Monday"), QStringLiteral("Tuesday")});
            layout->addWidget(days);
            layout->addWidget(new QDateEdit(page));
            layout->addWidget(new QTimeEdit(page));
        }
        // The stretch keeps the controls at the top of the page instead of spreading them over its
        // height.
        layout->addStretch();
        wizard.addPage(page);
    }
    // Runs when the user presses Finish; capturing `boxes` by reference holds because the list
    // outlives app.exec().
    QObject::connect(&wizard, &QWizard::accepted, &wizard, [&boxes] {
        // The INI file is written when `settings` goes out of scope at the end of the handler.
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VantorelBench"),
                           QStringLiteral("Bench"));
        settings.beginGroup(QStringLiteral("UserSettings"));
        // A checked chkHostFileSheild, for example, is stored as chkHostFileSheild=1 in the
        // UserSettings group, an unchecked one as 0.
        for (const QCheckBox *box : boxes)
            settings.setValue(box->objectName(), QString::number(box->isChecked() ? 1 : 0));
    });
    wizard.show();
    return app.exec();
}
