#pragma once

#include <QDate>
#include <QTime>

#include <utility>

// The value of a date or time picker: a calendar date and a time of day.
// It belongs to no time zone on purpose: where a zone moves its clocks at
// midnight, that day's local midnight does not exist, and a local date-time
// for it would be invalid although the date itself is a good one.
struct PickerValue
{
    QDate date;
    QTime time;

    friend bool operator==(const PickerValue &, const PickerValue &) = default;
    friend bool operator<(const PickerValue &a, const PickerValue &b)
    {
        return std::pair(a.date.toJulianDay(), a.time.msecsSinceStartOfDay()) <
               std::pair(b.date.toJulianDay(), b.time.msecsSinceStartOfDay());
    }
};
