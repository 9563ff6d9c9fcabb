/*
 * Pairs a check box with a QDateTimeEdit in a margin-free row; the box says whether the field
 * holds a value. Value() is empty while the box is clear. setValue(nullopt) only clears the box
 * and keeps the editor's date and time, so checking it again restores them. Toggling greys the
 * text and locks editing through showChecked, and Space in the editor toggles the box.
 */
#include "datetimepicker.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QKeyEvent>

namespace {
const QDateTime StartValue(QDate(2002, 5, 16), QTime(0, 0));
const QDateTime Earliest(QDate(1601, 1, 1), QTime(0, 0));
const QDateTime Latest(QDate(9999, 12, 31), QTime(23, 59, 59));
} // namespace

DateTimePicker::DateTimePicker(Mode mode, QWidget *parent)
    : QWidget(parent)
    , m_check(new QCheckBox(this))
    , m_edit(new QDateTimeEdit(StartValue, this))
{
    m_check->setObjectName(QStringLiteral("check"));
    m_edit->setObjectName(QStringLiteral("edit"));
    // Checked before toggled is connected, so showChecked does not run here; the editor starts
    // editable with its normal text.
    m_check->setChecked(true);
    // The box never takes the focus; the keyboard reaches it through Space in the editor, the
    // focus proxy.
    m_check->setFocusPolicy(Qt::NoFocus);
    m_edit->setDateTimeRange(Earliest, Latest);
    m_edit->setDisplayFormat(mode == Mode::Date ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("hh:mm:ss"));
    m_edit->setCalendarPopup(mode == Mode::Date);
    m_edit->installEventFilter(this);
    setFocusProxy(m_edit);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_check);
    // Stretch 1: the editor takes all spare width, and the box keeps its hinted size.
    layout->addWidget(m_edit, 1);

    connect(m_check, &QCheckBox::toggled, this, &DateTimePicker::showChecked);
}

std::optional<QDateTime> DateTimePicker::Value() const
{
    if (!m_check->isChecked())
        return std::nullopt;
    return m_edit->dateTime();
}

void DateTimePicker::setValue(const std::optional<QDateTime> &value)
{
    if (value)
        m_edit->setDateTime(*value);
    m_check->setChecked(value.has_value());
}

void DateTimePicker::showChecked(bool checked)
{
    m_edit->setReadOnly(!checked);
    QPalette palette = m_edit->palette();
    // Colours come from a default QPalette, so the checked state brings back the normal text
    // colour even after the greyed colour was set.
    palette.setColor(QPalette::Text, checked ? QPalette().color(QPalette::Text)
                                             : QPalette().color(QPalette::Disabled, QPalette::Text));
    m_edit->setPalette(palette);
}

bool DateTimePicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        m_check->toggle();
        // Returning true keeps Space from the editor; other keys pass through.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
