#include "schedulechoice.h"

#include "platform/regionalformats.h"
#include "schedulepage.h"
#include "settingskeys.h"
#include "usersettings.h"

namespace {

QString PickerText(const std::optional<PickerValue> &value, const RegionalFormats &formats)
{
    return value ? formats.DateTimeText(value->date, value->time) : SettingsKeys::Null;
}

} // namespace

ScheduleChoice::Problem ScheduleChoice::check() const
{
    if (day != SchedulePage::Dated || automaticScan != 1)
        return Problem::None;
    if (!date)
        return Problem::NoDate;
    if (!time)
        return Problem::NoTime;
    return Problem::None;
}

void ScheduleChoice::save(UserSettings &settings, const RegionalFormats &formats) const
{
    settings.Save(SettingsKeys::AutomaticScan, RegionalFormats::IntegerText(automaticScan));
    // What the store gives back decides, not the check box.  A text that is
    // no number fails the comparison, and a failed test lets the guarded
    // writes run.
    const auto readBack = formats.Number(settings.Get(SettingsKeys::AutomaticScan, QStringLiteral("0")));
    if (readBack && *readBack != 1)
        return;
    settings.Save(SettingsKeys::Day, RegionalFormats::IntegerText(day));
    settings.Save(SettingsKeys::Time, PickerText(time, formats));
    settings.Save(SettingsKeys::Date, PickerText(date, formats));
}
