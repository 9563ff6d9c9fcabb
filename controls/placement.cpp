#include "placement.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void Placement::centreOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

void Placement::wrapWithinVisiblePart(QLabel &label)
{
    // The label's rectangle as its containers clip it, in its own coordinates.
    QRect visible = label.rect();
    QPoint offset = label.pos();
    for (const QWidget *container = label.parentWidget(); container && !container->isWindow();
         container = container->parentWidget()) {
        visible &= container->rect().translated(-offset);
        offset += container->pos();
    }
    const int hidden = label.width() - (visible.right() + 1);
    QMargins margins = label.contentsMargins();
    margins.setRight(std::max(0, hidden));
    label.setContentsMargins(margins);
}
