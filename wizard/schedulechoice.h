#pragma once

#include "controls/pickervalue.h"

#include <QtGlobal>

#include <optional>

class RegionalFormats;
class UserSettings;

// The schedule as the page holds it when the user leaves it forward: the
// check box, the day list and the two pickers' values.  The page's rule
// and its writes, shared by the page and by an answers file.
struct ScheduleChoice
{
    qint16 automaticScan = 0; // the check box's Value
    int day = 0;              // the day list's index
    std::optional<PickerValue> date;
    std::optional<PickerValue> time;

    enum class Problem
    {
        None,
        NoDate,
        NoTime
    };

    // A dated schedule that is switched on needs its date and its time; the
    // date is asked for first.
    Problem check() const;

    // Writes the check box; then, when the store gives it back as 1, the
    // day, the time and the date.  Only for a choice that check() accepts.
    void save(UserSettings &settings, const RegionalFormats &formats) const;
};
