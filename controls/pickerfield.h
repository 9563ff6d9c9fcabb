#pragma once

#include "pickervalue.h"

#include <QAbstractSpinBox>

// The editable text of a date-time picker in a fixed display format:
// "dd/MM/yyyy" for a date, "hh:mm:ss" for a time, where "hh" counts hours on
// the 12-hour clock with no AM/PM marker (midnight shows 12).  The value
// keeps the full date and time of day, as a calendar date and a wall-clock
// time with no time zone; the user changes one field at a time with the
// arrow keys, the mouse wheel or by typing its digits.
class PickerField : public QAbstractSpinBox
{
    Q_OBJECT
public:
    enum class Format
    {
        Date,
        Time
    };
    enum class Field
    {
        Day,
        Month,
        Year,
        Hour,
        Minute,
        Second
    };

    static const PickerValue Earliest;
    static const PickerValue Latest;

    PickerField(Format format, const PickerValue &value, QWidget *parent = nullptr);

    PickerValue value() const { return m_value; }
    void setValue(const PickerValue &value);

    static QString textOf(Format format, const PickerValue &value);

    // With a drop-down, F4 and Alt+Down ask for it instead of stepping.
    void setHasDropDown(bool hasDropDown) { m_hasDropDown = hasDropDown; }
    Field currentField() const;

    void stepBy(int steps) override;

Q_SIGNALS:
    void valueChanged(const PickerValue &value);
    void spacePressed();
    // F4 or Alt+Down: the picker's drop-down, where it has one.
    void dropDownAsked();

protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString &input, int &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Span
    {
        Field field;
        int start;
        int length;
    };
    const Span *spans() const;
    const Span &spanOf(Field field) const;
    void selectField(Field field);
    void moveField(int direction);
    void typeDigit(int digit);
    void applyField(Field field, int number);
    void show();

    const Format m_format;
    PickerValue m_value;
    QString m_typed; // digits typed into the current field so far
    bool m_hasDropDown = false;
};
