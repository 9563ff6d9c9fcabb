/*
 * Measures labels without QLabel's full size-hint work: oneLine sizes a plain one-line label from
 * a single font-metrics measure, and firstLineAscent lays out the first line to read how tall it
 * stands.
 */
#include "labelsize.h"

#include <QLabel>
#include <QStyle>
#include <QTextLayout>

QSize LabelSize::oneLine(const QLabel &label)
{
    // A frame, margin, indent, wrap, rich text, buddy or set minimum width changes what the hint
    // computes, so those labels take the hint itself.
    if (label.wordWrap() || label.textFormat() != Qt::PlainText || label.frameWidth() != 0 ||
        label.margin() != 0 || label.indent() > 0 || label.minimumWidth() > 0 || label.buddy())
        return label.sizeHint();

    // QLabel measures in a 2000-pixel box, without the centring that would
    // only round the result.
    const QMargins margins = label.contentsMargins();
    const QSize marginSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    const int flags = int(align) & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const QRect text =
        label.fontMetrics().boundingRect(0, 0, 2000 - marginSize.width(), 2000, flags, label.text());
    return (text.size() + marginSize).expandedTo(label.minimumSize());
}

// Only one line is laid out at the given width, so a very wide width keeps the whole text on it.
qreal LabelSize::firstLineAscent(const QLabel &label, qreal width)
{
    QTextLayout layout(label.text(), label.font(), const_cast<QLabel *>(&label));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    layout.endLayout();
    return line.ascent();
}
