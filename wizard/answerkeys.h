#pragma once

#include "steptable.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

// The keys of an answers file: each check box under a name for what it
// does, and the schedule's four.  The settings keys stay the check boxes'
// own names (steptable.h); this table maps one to the other.
namespace AnswerKeys {

inline constexpr std::array<std::pair<std::string_view, std::string_view>, 12> CheckBoxes{{
    {"chkIEFavSheild", "InternetExplorerFavoritesShield"},
    {"chkIETrackingCookieShiled", "InternetExplorerTrackingCookieShield"},
    {"chkIEHijackSheild", "InternetExplorerHijackShield"},
    {"ChkTimelyScanMemorySheild", "MemoryShield"},
    {"chkSpyInstallationSheild", "SpyInstallationShield"},
    {"chkWindowsMessagingService", "WindowsMessagingService"},
    {"chkHostFileSheild", "HostFileShield"},
    {"chkStartupGaurd", "StartupShield"},
    {"chkAutomaticUpdate", "AutomaticUpdate"},
    {"chkRunAtStartup", "RunAtStartup"},
    {"chkDisableSplashScreen", "DisableSplashScreen"},
    {"chkVeiwNews", "ViewNewsAtStartup"},
}};

inline constexpr std::string_view AutomaticScan = "AutomaticScan";
inline constexpr std::string_view Day = "Day";
inline constexpr std::string_view Date = "Date";
inline constexpr std::string_view Time = "Time";

// The optional section of the file.
inline constexpr std::string_view Section = "Answers";

// The day list's entries in list order, as an answers file names them.
inline constexpr std::array<std::string_view, 9> Days{
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday", "EveryDay", "Dated"};

// The answers key of a check box, or empty for a name not in the table.
inline constexpr std::string_view forCheckBox(std::string_view checkBox)
{
    for (const auto &[box, key] : CheckBoxes) {
        if (box == checkBox)
            return key;
    }
    return {};
}

// Every check box that the steps write has exactly one key here.
inline constexpr bool coversEveryCheckBox()
{
    std::size_t boxes = 0;
    for (const WizardStep &step : StepTable::Steps) {
        for (const std::string_view box : step.checkBoxes) {
            ++boxes;
            if (forCheckBox(box).empty())
                return false;
        }
    }
    return boxes == CheckBoxes.size();
}
static_assert(coversEveryCheckBox());

} // namespace AnswerKeys
