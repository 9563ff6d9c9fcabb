#include "datetimepicker.h"

#include "fixedpalette.h"
#include "pickeraccessible.h"
#include "pickerfield.h"
#include "screenarea.h"
#include "textstyles.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

const PickerValue DateTimePicker::StartValue{QDate(2002, 5, 16), QTime(0, 0)};

namespace {

// Screen readers must meet the field through its own interface from its
// creation on: the interface is installed as the picker makes its first
// control, before the field.
QCheckBox *installPickerAccessibleAndMakeCheckBox(QWidget *parent)
{
    PickerAccessible::install();
    return new QCheckBox(parent);
}

} // namespace

DateTimePicker::DateTimePicker(Mode mode, QWidget *parent)
    : QWidget(parent)
    , m_check(installPickerAccessibleAndMakeCheckBox(this))
    , m_field(new PickerField(mode == Mode::Date ? PickerField::Format::Date : PickerField::Format::Time,
                              StartValue, this))
    , m_drop(mode == Mode::Date ? new QToolButton(this) : nullptr)
{
    m_check->setObjectName(QStringLiteral("check"));
    m_field->setObjectName(QStringLiteral("field"));
    m_check->setChecked(true);
    // Tab reaches the box, a click does not focus it.
    m_check->setFocusPolicy(Qt::TabFocus);
    //: What a screen reader calls the small check box in the date field: ticked, the field holds a date.
    const QString dateSet = tr("Date set");
    //: What a screen reader calls the small check box in the time field: ticked, the field holds a time.
    const QString timeSet = tr("Time set");
    m_check->setAccessibleName(mode == Mode::Date ? dateSet : timeSet);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_field);
    setAttribute(Qt::WA_StyledBackground, false);
    // The window's default font, as the day list beside it has.
    setFont(TextStyles::defaultFont());

    auto *layout = new QHBoxLayout(this);
    // The field is narrow: the box takes no more than its indicator.
    m_check->setFixedSize(style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, m_check),
                          style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, m_check));
    layout->setContentsMargins(3, 1, 1, 1);
    // A small gap between the box and the first digit.
    layout->setSpacing(4);
    layout->addWidget(m_check);
    layout->addWidget(m_field, 1);
    if (m_drop) {
        m_drop->setObjectName(QStringLiteral("dropDown"));
        m_drop->setArrowType(Qt::DownArrow);
        m_drop->setFocusPolicy(Qt::NoFocus);
        m_drop->setAutoRaise(true);
        m_drop->setFixedWidth(13);
        layout->addWidget(m_drop);
        connect(m_drop, &QToolButton::clicked, this, &DateTimePicker::dropDownCalendar);
        //: What a screen reader calls the button that opens the calendar beside the date field.
        m_drop->setAccessibleName(tr("Calendar"));
        m_field->setHasDropDown(true);
        connect(m_field, &PickerField::dropDownAsked, this, &DateTimePicker::dropDownCalendar);
    }

    connect(m_check, &QCheckBox::toggled, this, &DateTimePicker::showChecked);
    connect(m_field, &PickerField::spacePressed, m_check, &QCheckBox::toggle);
    connect(m_check, &QCheckBox::toggled, this, [this] { PickerAccessible::valueChanged(m_field); });
    connect(m_field, &PickerField::valueChanged, this, [this] { PickerAccessible::valueChanged(m_field); });
}

void DateTimePicker::setLabel(QLabel *label)
{
    m_label = label;
    // The label's side of the pair: it labels the field.
    label->setBuddy(m_field);
}

std::optional<PickerValue> DateTimePicker::Value() const
{
    if (!m_check->isChecked())
        return std::nullopt;
    return m_field->value();
}

void DateTimePicker::setValue(const std::optional<PickerValue> &value)
{
    if (value)
        m_field->setValue(*value);
    m_check->setChecked(value.has_value());
}

QCalendarWidget *DateTimePicker::calendar() const
{
    return m_calendar.data();
}

void DateTimePicker::showChecked(bool checked)
{
    m_field->setReadOnly(!checked);
    if (m_drop)
        m_drop->setEnabled(checked);
    QPalette palette = m_field->palette();
    const QPalette defaults = FixedPalette::palette();
    palette.setColor(QPalette::Text, checked ? defaults.color(QPalette::Text)
                                             : defaults.color(QPalette::Disabled, QPalette::Text));
    m_field->setPalette(palette);
}

void DateTimePicker::dropDownCalendar()
{
    if (!m_check->isChecked())
        return;
    auto *calendar = new QCalendarWidget(this);
    m_calendar = calendar;
    calendar->setObjectName(QStringLiteral("calendar"));
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    calendar->setDateRange(PickerField::Earliest.date, PickerField::Latest.date);
    calendar->setSelectedDate(m_field->value().date);
    calendar->setGridVisible(true);
    FixedPalette::apply(*calendar);
    // A click on a day, or Enter on the day chosen with the arrow keys, picks it.
    const auto pick = [this, calendar](const QDate &date) {
        m_field->setValue(PickerValue{date, m_field->value().time});
        calendar->close();
    };
    connect(calendar, &QCalendarWidget::clicked, this, pick);
    connect(calendar, &QCalendarWidget::activated, this, pick);
    calendar->adjustSize();
    // Below the field, or above it near the screen's bottom: never cut off.
    const QRect field(mapToGlobal(QPoint(0, 0)), size());
    calendar->move(ScreenArea::dropDown(field, calendar->size(), screen()->availableGeometry()));
    calendar->show();
    calendar->setFocus();
}

void DateTimePicker::paintEvent(QPaintEvent *)
{
    // A white field in a sunken frame, as a line edit draws itself.
    QPainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
}
