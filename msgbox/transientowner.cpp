#include "transientowner.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>

QWidget *TransientOwner::find(const QWidget &child)
{
    // By the window's type as a whole: a pop-up's and a tool tip's types hold
    // the bit of a plain window too.  A pop-up, a tool tip or a tool window
    // comes and goes with the window it serves, and owns nothing.
    const auto canOwn = [&child](const QWidget *window) {
        const Qt::WindowType type = window->windowType();
        return window != &child && window->isVisible() && (type == Qt::Window || type == Qt::Dialog);
    };
    QWidget *active = QApplication::activeWindow();
    if (active && canOwn(active))
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto owner = std::find_if(windows.cbegin(), windows.cend(), canOwn);
    return owner != windows.cend() ? *owner : nullptr;
}

void TransientOwner::attach(QWidget &child, QWidget &owner)
{
    // The window handles exist once the platform windows are created.
    child.winId();
    owner.winId();
    child.windowHandle()->setTransientParent(owner.windowHandle());
}
