/*
 * Gives labelled combo boxes a screen-reader interface of their own, chosen per list by a dynamic
 * property. use() installs the factory once, tags the list and deletes any interface built before
 * the tag, so the next query for it goes through the factory. The factory answers only for a
 * QComboBox carrying the tag and returns nullptr for everything else. The interface takes its text
 * from the current entry and offers the popup view as its single child.
 */
#include "droplistaccessible.h"

#include "readonlytext.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace {

const char *const Property = "accessibleDropList";

class DropListInterface : public ReadOnlyText
{
public:
    explicit DropListInterface(QComboBox *list)
        : ReadOnlyText(list, QAccessible::ComboBox)
    {}

    QComboBox *list() const { return static_cast<QComboBox *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        // The value is always the chosen entry; the name falls back to it only when no accessible
        // name is set, so a list with a name keeps it.
        if (t == QAccessible::Value || (t == QAccessible::Name && widget()->accessibleName().isEmpty()))
            return list()->currentText();
        return QAccessibleWidget::text(t);
    }

    // The open list, the one child.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Anything other than the popup view gets -1, matching child() which knows only index 0.
        return child && child->object() == list()->view() ? 0 : -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        // Expanded follows the popup view's visibility, so it tracks opening and closing by mouse
        // or keyboard as well.
        s.expanded = list()->view()->isVisible();
        return s;
    }

    QStringList actionNames() const override
    {
        return {QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()};
    }
    void doAction(const QString &action) override
    {
        if (action == QAccessibleActionInterface::showMenuAction() ||
            action == QAccessibleActionInterface::pressAction()) {
            // Both actions toggle: pressing an open list closes it.
            if (list()->view()->isVisible())
                list()->hidePopup();
            else
                list()->showPopup();
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    QString readText() const override { return list()->currentText(); }
};

QAccessibleInterface *dropListFactory(const QString &className, QObject *object)
{
    // The property check leaves every untagged combo box to Qt's own interface.
    if (className == QLatin1String("QComboBox") && object->property(Property).toBool())
        return new DropListInterface(static_cast<QComboBox *>(object));
    return nullptr;
}

} // namespace

void DropListAccessible::use(QComboBox *list)
{
    static const bool installed = [] {
        QAccessible::installFactory(dropListFactory);
        return true;
    }();
    Q_UNUSED(installed)
    list->setProperty(Property, true);
    // Qt may have built its own interface already, as the list was filled.
    QAccessibleInterface *built = QAccessible::queryAccessibleInterface(list);
    // The dynamic_cast keeps an interface this factory already made; only another kind is deleted,
    // so the next query builds a DropListInterface.
    if (built && !dynamic_cast<DropListInterface *>(built))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(built));
}
