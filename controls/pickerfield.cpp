/*
 * Edits a date or time one field at a time. The shown text is always textOf of the value, rebuilt
 * by show; a fixed table of spans maps text positions to fields, and currentField reads the cursor
 * or selection through it. Up, Down and the wheel reach stepBy, digits reach typeDigit, and both
 * go through setValue, which clamps the value, redraws and signals only on a change, after which
 * selectField puts the selection back on the field.
 */
#include "pickerfield.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int DateSpanCount = 3;

int wrap(int value, int low, int high)
{
    const int range = high - low + 1;
    // The double modulo keeps offsets below low in range: wrap(0, 1, 12) is 1 + ((-1 % 12) + 12) %
    // 12 = 12, and wrap(13, 1, 12) is 1.
    return low + (((value - low) % range) + range) % range;
}

// The date with one field replaced, the day kept within its month.
QDate withDate(int year, int month, int day)
{
    // Day 1 is always a valid date, so the month's length is read from it; January 31 moved to
    // February becomes the 28th or 29th.
    const int lastDay = QDate(year, month, 1).daysInMonth();
    return QDate(year, month, qMin(day, lastDay));
}

} // namespace

const PickerValue PickerField::Earliest{QDate(1601, 1, 1), QTime(0, 0)};
const PickerValue PickerField::Latest{QDate(9999, 12, 31), QTime(23, 59, 59)};

PickerField::PickerField(Format format, const PickerValue &value, QWidget *parent)
    : QAbstractSpinBox(parent)
    , m_format(format)
    , m_value(value)
{
    // Only the time field shows up and down buttons.
    setButtonSymbols(format == Format::Time ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
    setFrame(false);
    setWrapping(true);
    lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    // No free text is typed here, so the pointer is the arrow, not the I-beam.
    lineEdit()->setCursor(Qt::ArrowCursor);
    // The filter sees clicks on the inner line edit; show fills in the first text.
    lineEdit()->installEventFilter(this);
    show();
}

QString PickerField::textOf(Format format, const PickerValue &value)
{
    if (format == Format::Date)
        return value.date.toString(QStringLiteral("dd/MM/yyyy"));
    const QTime time = value.time;
    // Hour 0 shows 12, hour 13 shows 01.
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2:%3")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'));
}

void PickerField::setValue(const PickerValue &value)
{
    // Values outside Earliest..Latest are clamped, and an unchanged value neither redraws nor
    // signals.
    const PickerValue bounded = qBound(Earliest, value, Latest);
    if (bounded == m_value)
        return;
    m_value = bounded;
    show();
    Q_EMIT valueChanged(m_value);
}

const PickerField::Span *PickerField::spans() const
{
    // Offsets into textOf's text: in "dd/MM/yyyy" the day starts at 0, the month at 3, the year at
    // 6 for four characters.
    static const Span date[DateSpanCount] = {{Field::Day, 0, 2}, {Field::Month, 3, 2}, {Field::Year, 6, 4}};
    static const Span time[DateSpanCount] = {
        {Field::Hour, 0, 2}, {Field::Minute, 3, 2}, {Field::Second, 6, 2}};
    return m_format == Format::Date ? date : time;
}

const PickerField::Span &PickerField::spanOf(Field field) const
{
    const Span *all = spans();
    for (int i = 0; i < DateSpanCount; ++i) {
        if (all[i].field == field)
            return all[i];
    }
    // A field this format lacks, such as Hour on a date, falls back to the first span.
    return all[0];
}

PickerField::Field PickerField::currentField() const
{
    const int cursor =
        lineEdit()->hasSelectedText() ? lineEdit()->selectionStart() : lineEdit()->cursorPosition();
    const Span *all = spans();
    // Scans from the last span down, so a separator counts with the field before it: in a date,
    // positions 3 to 5 all give Month.
    for (int i = DateSpanCount - 1; i >= 0; --i) {
        if (cursor >= all[i].start)
            return all[i].field;
    }
    return all[0].field;
}

void PickerField::selectField(Field field)
{
    // An empty picker shows no field as chosen; the cursor keeps its place.
    const Span &span = spanOf(field);
    if (isReadOnly())
        lineEdit()->setCursorPosition(span.start);
    else
        lineEdit()->setSelection(span.start, span.length);
}

void PickerField::show()
{
    const bool focused = hasFocus();
    // Read before setText moves the cursor, so the same field is selected again.
    const Field field = currentField();
    lineEdit()->setText(textOf(m_format, m_value));
    if (focused)
        selectField(field);
}

void PickerField::stepBy(int steps)
{
    const Field field = currentField();
    // A step ends any digit entry, so the next digit starts a fresh number.
    m_typed.clear();
    const QDate date = m_value.date;
    const QTime time = m_value.time;
    switch (field) {
    case Field::Day:
        setValue(PickerValue(
            QDate(date.year(), date.month(), wrap(date.day() + steps, 1, date.daysInMonth())), time));
        break;
    case Field::Month:
        setValue(PickerValue(withDate(date.year(), wrap(date.month() + steps, 1, 12), date.day()), time));
        break;
    case Field::Year:
        // Years stop at 1601 and 9999 instead of wrapping, staying within Earliest and Latest.
        setValue(
            PickerValue(withDate(qBound(1601, date.year() + steps, 9999), date.month(), date.day()), time));
        break;
    case Field::Hour:
        // Hours step through all 24, so stepping past 11 on the 12-hour display crosses into the
        // afternoon.
        setValue(PickerValue(date, QTime(wrap(time.hour() + steps, 0, 23), time.minute(), time.second())));
        break;
    case Field::Minute:
        setValue(PickerValue(date, QTime(time.hour(), wrap(time.minute() + steps, 0, 59), time.second())));
        break;
    case Field::Second:
        setValue(PickerValue(date, QTime(time.hour(), time.minute(), wrap(time.second() + steps, 0, 59))));
        break;
    }
    selectField(field);
}

QAbstractSpinBox::StepEnabled PickerField::stepEnabled() const
{
    // A read-only field steps neither way.
    return isReadOnly() ? StepNone : (StepUpEnabled | StepDownEnabled);
}

QValidator::State PickerField::validate(QString &input, int &) const
{
    // The text changes only through the fields, never by free editing.
    return input == textOf(m_format, m_value) ? QValidator::Acceptable : QValidator::Invalid;
}

void PickerField::moveField(int direction)
{
    const Field field = currentField();
    const Span *all = spans();
    for (int i = 0; i < DateSpanCount; ++i) {
        if (all[i].field == field) {
            // Clamped at both ends: Right on the last field stays there.
            selectField(all[qBound(0, i + direction, DateSpanCount - 1)].field);
            return;
        }
    }
}

void PickerField::applyField(Field field, int number)
{
    const QDate date = m_value.date;
    const QTime time = m_value.time;
    switch (field) {
    case Field::Day:
        // An out-of-range number leaves the value as it was, as for day 35 while typing.
        if (number >= 1 && number <= date.daysInMonth())
            setValue(PickerValue(QDate(date.year(), date.month(), number), time));
        break;
    case Field::Month:
        if (number >= 1 && number <= 12)
            setValue(PickerValue(withDate(date.year(), number, date.day()), time));
        break;
    case Field::Year:
        if (number >= 1601 && number <= 9999)
            setValue(PickerValue(withDate(number, date.month(), date.day()), time));
        break;
    // Typing 12 gives hour 0 in the morning and hour 12 in the afternoon.
    case Field::Hour:
        // The field shows the 12-hour clock: keep the half of the day.
        if (number >= 1 && number <= 12)
            setValue(PickerValue(
                date, QTime(number % 12 + (time.hour() >= 12 ? 12 : 0), time.minute(), time.second())));
        break;
    case Field::Minute:
        if (number <= 59)
            setValue(PickerValue(date, QTime(time.hour(), number, time.second())));
        break;
    case Field::Second:
        if (number <= 59)
            setValue(PickerValue(date, QTime(time.hour(), time.minute(), number)));
        break;
    }
}

void PickerField::typeDigit(int digit)
{
    const Field field = currentField();
    // Digits accumulate: in the day field "3" then "1" applies 3, then 31, and after as many
    // digits as the span is long the next field is selected. A year applies only at its fourth
    // digit, the first that can reach 1601.
    m_typed += QChar(QLatin1Char('0' + digit));
    applyField(field, m_typed.toInt());
    selectField(field);
    if (m_typed.size() >= spanOf(field).length) {
        m_typed.clear();
        moveField(+1);
    }
}

void PickerField::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Space) {
        Q_EMIT spacePressed();
        return;
    }
    // The keypad flag is masked so Alt+Down on the number pad also asks for the drop-down.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (m_hasDropDown && ((key == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
                          (key == Qt::Key_Down && modifiers == Qt::AltModifier))) {
        Q_EMIT dropDownAsked();
        return;
    }
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        m_typed.clear();
        moveField(key == Qt::Key_Left ? -1 : +1);
        return;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        if (!isReadOnly())
            typeDigit(key - Qt::Key_0);
        return;
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
        key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape || key == Qt::Key_Return ||
        key == Qt::Key_Enter || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QAbstractSpinBox::keyPressEvent(event);
        return;
    }
    // Nothing else edits the text.
    event->accept();
}

void PickerField::changeEvent(QEvent *event)
{
    QAbstractSpinBox::changeEvent(event);
    // Read-only shows a cursor and editable a selection, so the field is reselected when that
    // state flips while focused.
    if (event->type() == QEvent::ReadOnlyChange && hasFocus())
        selectField(currentField());
}

void PickerField::focusInEvent(QFocusEvent *event)
{
    // Focus starts a fresh entry and selects the field under the cursor.
    QAbstractSpinBox::focusInEvent(event);
    m_typed.clear();
    selectField(currentField());
}

bool PickerField::eventFilter(QObject *watched, QEvent *event)
{
    // A click into the text chooses the field under the pointer.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease) {
        m_typed.clear();
        // On release the line edit has already placed the cursor where the click fell.
        selectField(currentField());
    }
    return QAbstractSpinBox::eventFilter(watched, event);
}
