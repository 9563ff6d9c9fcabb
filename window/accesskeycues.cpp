#include "accesskeycues.h"

#include "controls/baselinelabel.h"
#include "controls/buttonface.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

// The first letter in a button picture: the first run of columns with
// light text pixels in it, and the rows it covers, in picture pixels.
QRect firstLetter(const QImage &picture)
{
    const auto isText = [&](int x, int y) {
        const QColor c = picture.pixelColor(x, y);
        return c.alpha() > 0 && c.red() > 200 && c.green() > 200 && c.blue() > 200;
    };
    // The bar's rounded ends and its lighter upper edge are no letter.
    const int top = 4, bottom = picture.height() - 4, margin = 6;
    int left = -1, right = -1, low = bottom, high = top;
    for (int x = margin; x < picture.width() - margin; ++x) {
        bool any = false;
        for (int y = top; y < bottom; ++y) {
            if (isText(x, y)) {
                any = true;
                low = qMin(low, y);
                high = qMax(high, y);
            }
        }
        if (any && left < 0)
            left = x;
        if (any)
            right = x;
        else if (left >= 0)
            break;
    }
    return left < 0 ? QRect() : QRect(QPoint(left, low), QPoint(right, high));
}

// Where a label draws the letter at `at` in its text.
QRect letterOfLabel(const QLabel &label, qsizetype at)
{
    const QString text = label.text();
    if (at < 0 || at >= text.size())
        return {};
    const QFontMetrics metrics(label.font());
    const QRect whole = metrics.boundingRect(label.contentsRect(), int(label.alignment()), text);
    const int x = whole.left() + metrics.horizontalAdvance(text.left(at));
    int top = whole.top();
    // A caption set on the pictures' baseline has its letters there.
    if (const auto *onBaseline = qobject_cast<const BaselineLabel *>(&label);
        onBaseline && onBaseline->baseline())
        top = qRound(*onBaseline->baseline()) - metrics.ascent();
    return QRect(x, top, metrics.horizontalAdvance(text.at(at)), metrics.ascent()).translated(label.pos());
}

} // namespace

AccessKeyCues::AccessKeyCues(QWidget &window)
    : QObject(&window)
    , m_window(window)
{
    // Alt reaches whichever control has the focus, and some of them keep
    // it; the application sees it first.
    qApp->installEventFilter(this);
}

void AccessKeyCues::add(ButtonFace *face, const QLabel *drawn, qsizetype letter, const QWidget *hover,
                        QColor rest, QColor hoverColour)
{
    m_buttons.push_back({face, drawn, letter});
    face->setAccessLetter({}, [hover, rest, hoverColour] { return hover->isVisible() ? hoverColour : rest; });
}

void AccessKeyCues::show(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    for (const Button &button : m_buttons) {
        // Found at the first Alt, so that the start-up pays nothing for it.
        if (shown && button.face->accessLetter().isEmpty()) {
            QRect letter;
            const QPixmap picture = button.drawn->pixmap();
            if (!picture.isNull()) {
                const QRect pixels = firstLetter(picture.toImage());
                const qreal ratio = picture.devicePixelRatio();
                letter =
                    QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio).toAlignedRect();
                letter.translate(button.drawn->pos());
            } else {
                letter = letterOfLabel(*button.drawn, button.letter);
            }
            letter.translate(-button.face->pos());
            button.face->setAccessLetter(letter, button.face->accessLetterColour());
        }
        button.face->setAccessKeyUnderlined(shown);
    }
}

bool AccessKeyCues::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->window() != &m_window)
            break;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Alt)
            show(event->type() == QEvent::KeyPress);
        else
            show(key->modifiers().testFlag(Qt::AltModifier));
        break;
    }
    case QEvent::WindowDeactivate:
        if (watched == &m_window)
            show(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
