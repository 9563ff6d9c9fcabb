#pragma once

#include <QSize>

class QLabel;

namespace LabelSize {

// The size an auto-sizing label takes: its text on one line, as QLabel's
// size hint gives it.  The hint also works out the label's minimum size and
// so lays the text out three times; this lays it out once, as the hint's own
// measure does.  Labels that are not plain text on one line get the hint.
QSize oneLine(const QLabel &label);

// The ascent of the first line of the label's text laid out at that width,
// as it is painted: the tallest of the fonts the line draws with, among them
// a fallback font for another script, which may stand taller than the
// label's own.
qreal firstLineAscent(const QLabel &label, qreal width);

} // namespace LabelSize
