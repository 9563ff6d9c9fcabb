#pragma once

#include "pickervalue.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <optional>

class PickerField;
class QCalendarWidget;
class QCheckBox;
class QToolButton;

// A date or time picker whose value may be empty.  A small check box at its
// left edge, inside the frame, says whether it holds a value: clear means
// empty and greys the text, which can then not be edited; checking it gives
// the picker back the last value it showed.  The space bar toggles the box
// while the picker has the focus; the box takes the focus by Tab too.  The
// date picker drops down a calendar, also on F4 and Alt+Down.
class DateTimePicker : public QWidget
{
    Q_OBJECT
public:
    enum class Mode
    {
        Date,
        Time
    };

    static const PickerValue StartValue;

    explicit DateTimePicker(Mode mode, QWidget *parent = nullptr);

    std::optional<PickerValue> Value() const;
    void setValue(const std::optional<PickerValue> &value);

    QCheckBox *checkBox() const { return m_check; }
    PickerField *field() const { return m_field; }
    QToolButton *dropDownButton() const { return m_drop; }
    // The label beside the picker that names it for screen readers.
    QLabel *label() const { return m_label; }
    void setLabel(QLabel *label);
    // The calendar while it is dropped down, or nullptr.
    QCalendarWidget *calendar() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showChecked(bool checked);
    void dropDownCalendar();

    QCheckBox *const m_check;
    PickerField *const m_field;
    QToolButton *const m_drop;
    // Cleared by the calendar's own deletion, also when the picker is being
    // destroyed with a closed calendar still waiting for its deletion.
    QPointer<QCalendarWidget> m_calendar;
    QPointer<QLabel> m_label;
};
