#pragma once

#include "answerkeys.h"
#include "controls/datetimepicker.h"
#include "controls/pickervalue.h"

#include <QtGlobal>

#include <array>
#include <optional>

// The choices of one walk, as an answers file gives them.  What a file
// leaves out is what a walk that only presses Next leaves: every check box
// clear, the scan off; and for a schedule, Monday, no date and the time
// picker as it starts.
struct Answers
{
    // In the order of AnswerKeys::CheckBoxes; 0 clear, 1 checked.
    std::array<qint16, AnswerKeys::CheckBoxes.size()> checkBoxes{};
    qint16 automaticScan = 0;
    // Whether the day, the date or the time is given.  With the scan off
    // they are still written, as by a walk that set that schedule with the
    // scan on, went on, came back and switched the scan off.
    bool scheduleGiven = false;
    int day = 0; // the day list's index
    std::optional<PickerValue> date;
    std::optional<PickerValue> time = DateTimePicker::StartValue;

    // The value of a check box by its name; 0 for a name not in the table.
    qint16 checkBox(std::string_view name) const
    {
        for (std::size_t i = 0; i < AnswerKeys::CheckBoxes.size(); ++i) {
            if (AnswerKeys::CheckBoxes[i].first == name)
                return checkBoxes[i];
        }
        return 0;
    }

    friend bool operator==(const Answers &, const Answers &) = default;
};
