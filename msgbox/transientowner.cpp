#include "transientowner.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

QWidget *TransientOwner::find(const QWidget &child)
{
    QWidget *active = QApplication::activeWindow();
    if (active && active != &child && active->isVisible())
        return active;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != &child && window->isVisible() && !(window->windowFlags() & Qt::Popup) &&
            window->windowType() != Qt::ToolTip)
            return window;
    }
    return nullptr;
}

void TransientOwner::attach(QWidget &child, QWidget &owner)
{
    // The window handles exist once the platform windows are created.
    child.winId();
    owner.winId();
    child.windowHandle()->setTransientParent(owner.windowHandle());
}
