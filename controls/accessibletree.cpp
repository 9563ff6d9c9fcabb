#include "accessibletree.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

const char *const RoleProperty = "accessibleContainerRole";
const char *const LeftOutProperty = "accessibleLeftOut";
// Children whose tops lie closer than this stand on one line, as a check
// box and the label beside it do.
constexpr int LineTolerance = 8; // pixels

// Where a widget draws, in its parent: a label its text or its picture, any
// other widget its whole rectangle.  A label may reach past the page that
// covers it while its text stays under the page.
QRect drawnRect(const QWidget *w)
{
    const auto *label = qobject_cast<const QLabel *>(w);
    if (!label)
        return w->geometry();
    QRect drawn;
    if (!label->text().isEmpty()) {
        int flags = int(label->alignment());
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        drawn = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
    } else if (const QPixmap picture = label->pixmap(); !picture.isNull()) {
        drawn = QRect(label->contentsRect().topLeft(), picture.deviceIndependentSize().toSize());
    } else {
        return w->geometry();
    }
    return drawn.translated(w->pos()) & w->geometry();
}

class VisualOrderContainer : public QAccessibleWidget
{
public:
    VisualOrderContainer(QWidget *w, QAccessible::Role role)
        : QAccessibleWidget(w, role)
    {}

    int childCount() const override { return int(children().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const auto list = children();
        if (index < 0 || index >= int(list.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(list[size_t(index)]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        const auto list = children();
        const auto it = std::find(list.begin(), list.end(), child->object());
        return it == list.end() ? -1 : int(it - list.begin());
    }

private:
    std::vector<QWidget *> children() const
    {
        // What a page on screen covers is not on screen either: while it
        // shows, a reader must not read the page beneath.
        std::vector<QRect> pages;
        for (QObject *o : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && w->isVisible() && w->property(RoleProperty).toInt() == QAccessible::Pane)
                pages.push_back(w->geometry());
        }
        const QRect inside = widget()->rect();
        const auto covered = [&](const QWidget *w) {
            return w->property(RoleProperty).toInt() != QAccessible::Pane &&
                   std::any_of(pages.begin(), pages.end(),
                               [&](const QRect &page) { return page.contains(drawnRect(w) & inside); });
        };

        std::vector<QWidget *> list;
        for (QObject *o : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && !w->isWindow() && !AccessibleTree::isLeftOut(w) && !covered(w))
                list.push_back(w);
        }
        std::stable_sort(list.begin(), list.end(),
                         [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
        // Within a line, left to right.
        for (auto line = list.begin(); line != list.end();) {
            const int top = (*line)->y();
            const auto end = std::find_if(line, list.end(),
                                          [top](const QWidget *w) { return w->y() - top >= LineTolerance; });
            std::stable_sort(line, end, [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
            line = end;
        }
        return list;
    }
};

QAccessibleInterface *containerFactory(const QString &, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    const QVariant role = w->property(RoleProperty);
    if (!role.isValid())
        return nullptr;
    return new VisualOrderContainer(w, QAccessible::Role(role.toInt()));
}

} // namespace

void AccessibleTree::readInVisualOrder(QWidget *container, QAccessible::Role role)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(containerFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled)

    container->setProperty(RoleProperty, int(role));
    // An interface built before this call would keep the stacking order.
    if (QAccessibleInterface *built = QAccessible::queryAccessibleInterface(container))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(built));
}

void AccessibleTree::leaveOut(QWidget *widget)
{
    widget->setProperty(LeftOutProperty, true);
}

bool AccessibleTree::isLeftOut(const QWidget *widget)
{
    return widget->property(LeftOutProperty).toBool();
}
