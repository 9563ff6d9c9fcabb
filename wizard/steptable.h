#pragma once

#include <QString>

#include <array>
#include <span>
#include <string_view>

// Steps 1 to 7 each show one panel; the check boxes of a panel are written,
// in this order, when the user leaves the panel forward.
struct WizardStep
{
    std::string_view panel;
    std::span<const std::string_view> checkBoxes;
};

namespace StepTable {

inline constexpr int Schedule = 6;
inline constexpr int Finish = 7;
inline constexpr int End = 8;

inline constexpr std::string_view ieShields[] = {"chkIEFavSheild", "chkIETrackingCookieShiled",
                                                 "chkIEHijackSheild"};
inline constexpr std::string_view messagingShields[] = {
    "ChkTimelyScanMemorySheild", "chkSpyInstallationSheild", "chkWindowsMessagingService"};
inline constexpr std::string_view hostFileShield[] = {"chkHostFileSheild"};
inline constexpr std::string_view startupShield[] = {"chkStartupGaurd"};
inline constexpr std::string_view options[] = {"chkAutomaticUpdate", "chkRunAtStartup",
                                               "chkDisableSplashScreen", "chkVeiwNews"};
// The schedule panel's controls are written by the schedule page itself.

inline constexpr std::array<WizardStep, 7> Steps{{
    {"PicIESheilds", ieShields},
    {"PicWindowsMessagingSheild", messagingShields},
    {"PicHostFileSheild", hostFileShield},
    {"PicWindowsSratup", startupShield},
    {"PicSpySettings", options},
    {"PicAutoScan", {}},
    {"PicFinish", {}},
}};

inline constexpr const WizardStep &step(int number)
{
    return Steps[number - 1];
}

// A panel's or check box's name as the window and the settings store use it.
inline QString name(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The order in which the panels' visibility is set; the flags stay in step order.
inline constexpr std::array<int, 7> PanelSetOrder{2, 1, 3, 4, 5, 6, 7};

} // namespace StepTable
