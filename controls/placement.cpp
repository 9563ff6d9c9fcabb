#include "placement.h"

#include "screenarea.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

const char *const CentringName = "centreWhenFramed";

// Until the window manager has framed a window, its frame is unknown and the
// window is centred without it.  This centres it once more, frame and all,
// as soon as the frame is there, and then goes.
class CentreWhenFramed final : public QObject
{
public:
    explicit CentreWhenFramed(QWidget &window)
        : QObject(&window)
    {
        setObjectName(QLatin1String(CentringName));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto type = event->type();
        auto *window = qobject_cast<QWidget *>(watched);
        if (window && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) &&
            window->frameGeometry() != window->geometry()) {
            window->removeEventFilter(this);
            setObjectName(QString());
            deleteLater();
            Placement::centreOnScreen(*window);
        }
        return false;
    }
};

} // namespace

void Placement::centreOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    const QRect area = screen->availableGeometry();
    frame.moveCenter(area.center());
    window.move(ScreenArea::keepInside(frame, area));
    const bool framed = frame.size() != window.size();
    if (!framed && !(window.windowFlags() & Qt::FramelessWindowHint) &&
        !window.findChild<QObject *>(QLatin1String(CentringName), Qt::FindDirectChildrenOnly))
        new CentreWhenFramed(window);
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
