/*
 * Gives screen readers their view of PickerField: a factory hands each field a
 * PickerFieldAccessible, which takes its name, label and spoken value from the DateTimePicker that
 * is the field's parent, and valueChanged announces a new reading. install must run before a
 * reader first asks for a field.
 */
#include "pickeraccessible.h"

#include "datetimepicker.h"
#include "pickerfield.h"
#include "readonlytext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>

namespace {

class PickerFieldAccessible : public ReadOnlyText
{
public:
    explicit PickerFieldAccessible(PickerField *field)
        : ReadOnlyText(field, QAccessible::SpinBox)
    {}

    // Null when the field's parent is not a DateTimePicker; each use below then falls back to the
    // field alone.
    DateTimePicker *picker() const { return qobject_cast<DateTimePicker *>(widget()->parentWidget()); }

    QString spoken() const
    {
        const DateTimePicker *p = picker();
        if (p && !p->Value())
            //: What a screen reader says of a date or time field that holds no value.
            return QCoreApplication::translate("DateTimePicker", "not set");
        return static_cast<PickerField *>(widget())->text();
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return spoken();
        // An accessible name set on the field wins; otherwise the label beside the picker names
        // it.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const DateTimePicker *p = picker(); p && p->label())
                return p->label()->text().trimmed();
        }
        return QAccessibleWidget::text(t);
    }

    // The editor inside is the field itself to a reader, not a child of it.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto list = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label) {
            if (const DateTimePicker *p = picker(); p && p->label())
                list.append({QAccessible::queryAccessibleInterface(p->label()), QAccessible::Label});
        }
        return list;
    }

    QString readText() const override { return spoken(); }
};

QAccessibleInterface *pickerFieldFactory(const QString &className, QObject *object)
{
    // Matched on the class name Qt passes for each object; any other class gets nullptr, so other
    // factories and the defaults apply.
    if (className == QLatin1String("PickerField"))
        return new PickerFieldAccessible(static_cast<PickerField *>(object));
    return nullptr;
}

} // namespace

void PickerAccessible::install()
{
    // The static is initialised once, so repeated calls add no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(pickerFieldFactory);
        return true;
    }();
    Q_UNUSED(installed)
}

void PickerAccessible::valueChanged(PickerField *field)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(field);
    if (!face)
        return;
    const QString now = face->text(QAccessible::Value);
    // Reported as the whole text replaced from position 0, with the new reading as the inserted
    // text.
    QAccessibleTextUpdateEvent event(field, 0, QString(), now);
    QAccessible::updateAccessibility(&event);
}
