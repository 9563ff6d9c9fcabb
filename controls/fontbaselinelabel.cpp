#include "fontbaselinelabel.h"

#include "labelsize.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include <cmath>
#include <limits>

FontBaselineLabel::FontBaselineLabel(QWidget *parent)
    : QLabel(parent)
{}

int FontBaselineLabel::lift() const
{
    if (textFormat() != Qt::PlainText || text().isEmpty() || text().contains(QLatin1Char('\n')))
        return 0;
    // The line as the label's painting lays it out, fallback fonts and all.
    const qreal tallest = LabelSize::firstLineAscent(*this, std::numeric_limits<qreal>::max() / 4);
    const qreal own = QFontMetricsF(font(), this).ascent();
    return std::max(0, int(std::lround(tallest - own)));
}

void FontBaselineLabel::paintEvent(QPaintEvent *event)
{
    const int up = lift();
    if (up == 0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.translate(0, -up);
    // The area moves down with it, so that the text is cut where the label ends.
    const QRect area = contentsRect().adjusted(0, 0, 0, up);
    const int align = QStyle::visualAlignment(layoutDirection(), alignment());
    style()->drawItemText(&painter, area, align | (wordWrap() ? Qt::TextWordWrap : 0), palette(), isEnabled(),
                          text(), foregroundRole());
}
