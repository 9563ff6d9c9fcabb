#include "wizarddefinition.h"

#include <QCoreApplication>

namespace {

using K = ControlKind;
using S = TextStyle;
using P = Picture;

constexpr Qt::Alignment Centre = Qt::AlignHCenter;
constexpr Qt::Alignment Right = Qt::AlignRight;

// The texts are looked up in the user's language when the definition is
// first built, after the program has installed it.  Each page is a context
// of its own.
QString translate(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

// Three paragraphs, each starting on a line of its own.
QString hostFileText()
{
    //: First paragraph of the host file page's explanation.
    return translate(
               "HostFilePage",
               "Host File Shield - If checked then Vantorel will monitor any changes to your system's Host "
               "file and If it has been changed then the Vantorel will prompt an alert to confirm the "
               "change.") +
           QLatin1Char('\n') +
           //: A heading line of its own between the two paragraphs of the host file page.
           translate("HostFilePage", "What is Host File -") + QLatin1Char('\n') +
           //: Last paragraph of the host file page's explanation.
           translate(
               "HostFilePage",
               "The host file contains the IP-address for a Domain name. Host file is used for redirection "
               "for web sites. This file is loaded into memory (cache) at startup, then Windows checks the "
               "Hosts file before it queries any DNS servers, which enables it to override addresses in the "
               "DNS. This prevents access to the listed sites by redirecting any connection attempts back to "
               "the local machine. Another feature of the HOSTS file is its ability to block other "
               "applications from connecting to the Internet, providing the entry exists .");
}

// The head of a panel: its step's icon and its title.
void addHead(std::vector<ControlDef> &out, const QString &panel, const QString &icon, Picture picture,
             int iconTop, const QString &title, int titleWidth, const QString &caption)
{
    out.push_back({icon, K::Image, panel, 375, iconTop, 720, 720, picture});
    out.push_back({title, K::Label, panel, 1110, 420, titleWidth, 435, P::None, S::Title, caption});
}

struct Row
{
    const char *checkBox;
    int boxLeft, boxTop;
    const char *label;
    int labelLeft, labelTop, labelWidth, labelHeight;
    QString text;
};

void addRows(std::vector<ControlDef> &out, const QString &panel, int boxSize, std::initializer_list<Row> rows)
{
    for (const Row &row : rows) {
        out.push_back({QString::fromLatin1(row.checkBox), K::CheckBox, panel, row.boxLeft, row.boxTop,
                       boxSize, boxSize});
        out.push_back({QString::fromLatin1(row.label), K::Label, panel, row.labelLeft, row.labelTop,
                       row.labelWidth, row.labelHeight, P::None, S::Body, row.text});
    }
}

std::vector<ControlDef> build()
{
    std::vector<ControlDef> c;
    const QString window;

    // The window's own children, front to back.
    c.push_back({"Picture1", K::PictureBox, window, 0, 1725, 9930, 645, P::WindowBackground});
    c.push_back({"Picture2", K::PictureBox, window, -165, -45, 10425, 1950, P::Banner});
    c.push_back({"WebBrowser1", K::WebBrowser, window, -315, -285, 12390, 2430});
    for (const char *panel : {"PicFinish", "PicAutoScan", "PicHostFileSheild", "PicWindowsSratup",
                              "PicSpySettings", "PicWindowsMessagingSheild"})
        c.push_back({panel, K::PictureBox, window, 0, 2385, 9630, 5025, P::PanelBackground});
    c.push_back({"PicIESheilds", K::PictureBox, window, 0, 2385, 9630, 4905, P::PanelBackground});
    // The Back button's caption in the user's language replaces the design text.
    c.push_back({"lblback", K::Label, window, 6120, 7470, 1470, 240, P::None, S::Back, "< Back", Centre});
    c.push_back({"ImgOptionGotoSweepOptions(4)", K::Image, window, 8400, 5235, 720, 720, P::BeetleClock});
    // The hint line's design text never shows: the resting state replaces it before the window shows.
    c.push_back({"Label6(0)", K::Label, window, -30, 6270, 9495, 240, P::None, S::Hint,
                 "Internet Explorer Sheilds", Centre});
    c.push_back(
        {"ImgOptionTabGotoProgramOptions(4)", K::Image, window, 6855, 5220, 720, 720, P::BeetleCheck});
    c.push_back({"ImgPicSheildTabGotoTab3(4)", K::Image, window, 1935, 5220, 720, 720, P::Dial});
    c.push_back({"ImgPicSheildTabGotoTab4(4)", K::Image, window, 3540, 5220, 720, 720, P::Checklist});
    c.push_back({"ImgPicSheildTabGotoTab5(4)", K::Image, window, 5190, 5220, 720, 720, P::Gears});
    c.push_back({"ImgPicSheildTabGotoTab2(4)", K::Image, window, 285, 5220, 720, 720, P::Shield});
    c.push_back({"Label5",
                 K::Label,
                 window,
                 90,
                 3615,
                 9255,
                 270,
                 P::None,
                 S::Welcome,
                 //: Line 4 of 4 of the welcome text (one line, no wrapping; see line 1).
                 translate("WelcomePage",
                           "browsing the Internet or doing online banking by scanning cookie contents. "),
                 {},
                 true});
    c.push_back(
        {"Label4",
         K::Label,
         window,
         90,
         3345,
         9090,
         270,
         P::None,
         S::Welcome,
         //: Line 3 of 4 of the welcome text (one line, no wrapping; see line 1).
         translate("WelcomePage", "/Adwares/Malware.  Vantorel is designed to protect your privacy when "),
         {},
         true});
    c.push_back(
        {"Label3",
         K::Label,
         window,
         90,
         3090,
         9150,
         270,
         P::None,
         S::Welcome,
         //: Line 2 of 4 of the welcome text (one line, no wrapping; see line 1).
         translate("WelcomePage", "Vantorel shields and check points to protect your system from Spyware "),
         {},
         true});
    c.push_back(
        {"Label2",
         K::Label,
         window,
         90,
         2850,
         8685,
         270,
         P::None,
         S::Welcome,
         //: Line 1 of 4 of the welcome text.  The four lines are one
         //: paragraph cut into single lines that do not wrap: each goes on
         //: where the one before stops, and none may be much longer than
         //: the English.
         translate("WelcomePage", "Welcome to the Vantorel Wizard. This wizard will help you to set the "),
         {},
         true});
    c.push_back({"Label1", K::Label, window, 90, 3870, 9555, 555, P::None, S::Welcome,
                 //: The welcome text's last part, below its four single lines; wraps on two lines.
                 translate("WelcomePage",
                           "Infected cookies are deleted immediately thus preventing any spyware infected "
                           "websites from reading your personal data.  Click NEXT to begin . . .")});
    c.push_back({"ImgCancelNormal", K::Image, window, 165, 7440, 1500, 300, P::CancelNormal});
    c.push_back({"ImgCancelMouseMove", K::Image, window, 165, 7440, 1500, 300, P::CancelHover});
    c.push_back({"ImgNextNormal", K::Image, window, 7920, 7440, 1500, 300, P::NextNormal});
    c.push_back({"ImgNextMoiuseMove", K::Image, window, 7920, 7440, 1500, 300, P::NextHover});
    c.push_back({"ImgRegMouseMove", K::Image, window, 6120, 7440, 1500, 300, P::BackHover});
    c.push_back({"ImgRegNormal", K::Image, window, 6120, 7440, 1500, 300, P::BackNormal});

    // The strip.
    c.push_back(
        {"ImgOptionTabGotoProducts(0)", K::Image, "Picture1", 8955, -30, 720, 720, P::BeetleCrosshair});

    // Step 1.
    addHead(c, "PicIESheilds", "ImgPicSheildTabGotoTab2(0)", P::Shield, 195, "Label7", 4770,
            //: Page title, on one line in large type.
            translate("InternetExplorerPage", "Internet Explorer Shields ..."));
    addRows(
        c, "PicIESheilds", 195,
        {{"chkIEFavSheild", 825, 1170, "Label38", 1095, 1155, 8490, 1065,
          translate(
              "InternetExplorerPage",
              "Internet Explorer Favorites Shield - If checked then the Vantorel will keep track of your "
              "system's "
              "Internet Favorites. If any New Internet Shortcut is added in your system's Internet Favorites "
              "the "
              "Vantorel will promt an alert to confirm the change,  you can then take action against the "
              "Shortcut "
              "added. Its RECOMMENDED that you check this Shield.")},
         {"chkIETrackingCookieShiled", 825, 2400, "Label39", 1095, 2385, 8415, 1065,
          translate(
              "InternetExplorerPage",
              "Internet Explorer Tracking Cookie Shield - If checked then the Vantorel will scan the "
              "contents of "
              "the "
              "cookies after some intervals. If any cookie infected with spyware/adware is found it would be "
              "deleted immediatly. If you do online banking or online purchasing which invloves your credit "
              "card "
              "information then its RECOMMENDED  that you check this Shield.")},
         {"chkIEHijackSheild", 810, 3705, "Label41", 1095, 3675, 8250, 945,
          translate(
              "InternetExplorerPage",
              "Internet Explorer Hijack Shield  - This Shield includes many sub Shields such as Homepage "
              "Hijack "
              "Shield , Search Assistant Shield , Customise search Shield, Local page Shield and many more. "
              "If "
              "your "
              "computer is connected to internet all the time then its RECOMMENDED you should check this "
              "Shield.")}});

    // Step 2.
    addHead(c, "PicWindowsMessagingSheild", "ImgPicSheildTabGotoTab3(0)", P::Dial, 195, "Label9", 7515,
            //: Page title, on one line in large type.
            translate("MessagingPage", "Windows Messaging and Memory Shield ..."));
    addRows(
        c, "PicWindowsMessagingSheild", 195,
        {{"ChkTimelyScanMemorySheild", 825, 1170, "Label49", 1095, 1155, 8340, 795,
          translate(
              "MessagingPage",
              "Memory Shield - If checked then Vantorel will scan your system's memory at certain intervals. "
              "If "
              "any  spyware / adware is caught using the system's memory ,  then the Vantorel will promt an "
              "alert , from which you can take action against that spyware /adware. ")},
         {"chkSpyInstallationSheild", 825, 2400, "Label50", 1095, 2385, 8775, 585,
          translate(
              "MessagingPage",
              "Spy Installation Shield - If checked then the Vantorel will stop any of the spyware / adware  "
              "installing by itself.  Its RECOMMENED that you check this shield.")},
         {"chkWindowsMessagingService", 810, 3705, "Label24(0)", 1095, 3675, 8445, 1185,
          translate(
              "MessagingPage",
              "Windows Messaging Service does not affect instant messaging.Windows Messaging Service  is "
              "often "
              "used for Spam messages and popup-ads. Home users do not need this service and can uncheck it "
              ". "
              "If you work in a corporate enviroment you can enable the sheild by checking. Ask your system "
              "administrator if you need this service.")}});

    // Step 3.
    addHead(c, "PicHostFileSheild", "ImgPicSheildTabGotoTab4(0)", P::Checklist, 195, "Label11", 4935,
            //: Page title, on one line in large type.
            translate("HostFilePage", "Windows Host File Shield ..."));
    addRows(c, "PicHostFileSheild", 195,
            {{"chkHostFileSheild", 705, 1755, "Label45", 945, 1755, 8355, 2490, hostFileText()}});

    // Step 4.
    addHead(c, "PicWindowsSratup", "ImgPicSheildTabGotoTab5(0)", P::Gears, 195, "Label13", 6510,
            //: Page title, on one line in large type.
            translate("StartupPage", "Windows Programs Startup Shield  ..."));
    addRows(
        c, "PicWindowsSratup", 195,
        {{"chkStartupGaurd", 705, 1755, "Label12", 945, 1755, 8355, 795,
          translate(
              "StartupPage",
              "Windows Program Startup Shield - If checked then Vantorel will monitor any changes to your "
              "system's startup section ( Registry Section and Startup Folder). The Shield promts an alert "
              "if "
              "any program is added in the windows startup section. ")}});

    // Step 5.
    addHead(c, "PicSpySettings", "ImgOptionTabGotoProgramOptions(0)", P::BeetleCheck, 195, "Label16", 3885,
            //: Page title, on one line in large type.
            translate("SettingsPage", "Vantorel Settings ..."));
    addRows(
        c, "PicSpySettings", 210,
        {{"chkAutomaticUpdate", 825, 1170, "Label25", 1095, 1155, 8520, 525,
          translate(
              "SettingsPage",
              "Automatic Check for updates - Its RECOMMENED that you check this option to keep Vantorel and "
              "its "
              "compontents updated all the time so that your system is protected from latest threats.")},
         {"chkRunAtStartup", 825, 1965, "lblLoadatStartup", 1095, 1980, 8280, 765,
          translate(
              "SettingsPage",
              "Start Vantorel when windows starts - If you check this option the Vantorel and its security "
              "engines will start automatically when windows is loaded. Its RECOMMENED that you check this "
              "option.")},
         {"chkDisableSplashScreen", 825, 2925, "lblDisableSplashScreen", 1095, 2940, 8190, 720,
          translate("SettingsPage", "Disable Splash Screen - If you dont want that Vantorel should not "
                                    "display a Splash screen when "
                                    "loading then check this option.")},
         {"chkVeiwNews", 840, 3855, "lblViewNews", 1095, 3870, 8175, 960,
          translate(
              "SettingsPage",
              "View News at startup - Vantorel keeps you informing about the the lastest news about the "
              "Spywares and adwares threats. Checking it will display the latest news when ever you open "
              "Vantorel.")}});

    // Step 6.
    const QString autoScan = QStringLiteral("PicAutoScan");
    addHead(c, autoScan, "ImgOptionGotoSweepOptions(0)", P::BeetleClock, 240, "Label22", 7725,
            //: Page title, on one line in large type.
            translate("SchedulePage", "Vantorel Auto Scan / Schedule Settings ..."));
    c.push_back({"chkAutomaticScanYesOrNo", K::CheckBox, autoScan, 255, 1365, 195, 195});
    c.push_back({"lblRunErrorFixerOn(1)",
                 K::Label,
                 autoScan,
                 435,
                 1350,
                 3765,
                 240,
                 P::None,
                 S::Body,
                 // The one-space indent is layout, not part of the text.
                 QLatin1Char(' ') + translate("SchedulePage", "Check this if you want to enable auto scan."),
                 {},
                 true});
    // The schedule row reads: "Run Scan on" [day list] "at" [time], or with "Dated" picked:
    // "Run Scan on" [Dated] "on" [date] "dated" "at" [time].  Its labels are one line each.
    c.push_back({"lblRunErrorFixerOn(0)", K::Label, autoScan, 795, 2850, 1335, 240, P::None, S::Field,
                 //: The schedule row's first label, before the day list.  Short: one line.
                 translate("SchedulePage", "Run Scan on"), Centre, true});
    c.push_back({"cmbDays", K::DropDownList, autoScan, 2130, 2820, 1815, 315});
    c.push_back({"lblAfterDays", K::Label, autoScan, 3990, 2835, 270, 240, P::None, S::Field,
                 //: In the schedule row between the day list's "Dated" and the date.  Keep it very short.
                 translate("SchedulePage", "on"), Centre, true});
    c.push_back({"dtpScheduleDate", K::DateTimePicker, autoScan, 4320, 2805, 1575, 330});
    c.push_back({"lblDate", K::Label, autoScan, 5955, 2835, 630, 240, P::None, S::Field,
                 //: In the schedule row right after the date.  Keep it very short.
                 translate("SchedulePage", "dated"), Centre, true});
    c.push_back({"lblAt", K::Label, autoScan, 6615, 2820, 210, 240, P::None, S::Field,
                 //: In the schedule row before the time of day.  Keep it very short.
                 translate("SchedulePage", "at"), Right, true});
    c.push_back({"dtpScheduleTime", K::DateTimePicker, autoScan, 6915, 2805, 1560, 330});
    // Last: the outline lies behind the row it frames.
    c.push_back({"Shape1", K::Shape, autoScan, 255, 1650, 9150, 2685});

    // Step 7.
    c.push_back({"Label19",
                 K::Label,
                 "PicFinish",
                 1755,
                 420,
                 5610,
                 435,
                 P::None,
                 S::Title,
                 //: Page title, on one line in large type.
                 translate("FinishPage", "Vantorel Wizard completed ..."),
                 {},
                 true});
    c.push_back({"Label17", K::Label, "PicFinish", 765, 2160, 8625, 960, P::None, S::Body,
                 translate("FinishPage", "Congratulations! Vantorel wizard had been completed sucesssfully. "
                                         "Press Next to close the wizard Screen and start Vantorel.")});

    for (ControlDef &def : c) {
        if (def.style == S::Title)
            def.autoSize = true;
    }
    return c;
}

} // namespace

const std::vector<ControlDef> &WizardDefinition::controls()
{
    static const std::vector<ControlDef> definition = build();
    return definition;
}

QString WizardDefinition::arrayName(const QString &name)
{
    const qsizetype paren = name.indexOf(QLatin1Char('('));
    return paren < 0 ? name : name.left(paren);
}
