#include "baselinelabel.h"

#include "labelsize.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <cmath>

BaselineLabel::BaselineLabel(QWidget *parent)
    : QLabel(parent)
{}

void BaselineLabel::setBaseline(qreal baseline)
{
    m_baseline = baseline;
    update();
}

void BaselineLabel::paintEvent(QPaintEvent *event)
{
    if (!m_baseline || textFormat() != Qt::PlainText) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect();
    const QFontMetricsF metrics(font(), this);
    const int align = QStyle::visualAlignment(layoutDirection(), alignment());
    const qreal advance = metrics.horizontalAdvance(text());
    const bool oneLine = advance <= area.width() && !text().contains(QLatin1Char('\n'));
    const qreal deviceBaseline = painter.deviceTransform().map(QPointF(0, *m_baseline)).y();
    // A 64th of a pixel is the unit of the glyphs' positions.
    if (!oneLine || std::abs(deviceBaseline - std::round(deviceBaseline)) < 1.0 / 64) {
        // On a device row: the glyphs as a plain label draws them, its
        // baseline an ascent below the rectangle's top: the line's, which
        // a fallback font for another script may make taller.
        painter.translate(0, *m_baseline - area.top() - LabelSize::firstLineAscent(*this, area.width()));
        style()->drawItemText(&painter, area, align | (wordWrap() ? Qt::TextWordWrap : 0), palette(),
                              isEnabled(), text(), foregroundRole());
        return;
    }
    // Between device rows, to which the glyphs would be rounded: the text's
    // outline.  Unhinted, the ascender of a k stands a part of a row above
    // the capitals, enough to fill the row over their half-covered top one:
    // the caption would look a row taller than the pictures' text.  It is
    // cut at the capitals' line, where the hinting at scale 1 puts it too.
    qreal left = area.left();
    if (align & Qt::AlignRight)
        left = area.right() + 1 - advance;
    else if (align & Qt::AlignHCenter)
        left += (area.width() - advance) / 2;
    QPainterPath outline;
    outline.addText(left, *m_baseline, font(), text());
    // The font's own capital height is given in whole pixels; an H's
    // outline gives it exactly.
    QPainterPath capital;
    capital.addText(0, 0, font(), QStringLiteral("H"));
    QPainterPath capitals;
    capitals.addRect(QRectF(0, *m_baseline + capital.boundingRect().top(), width(), height()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline.intersected(capitals), palette().color(foregroundRole()));
}
