#pragma once

#include <QColor>
#include <QFont>

class BaselineLabel;
class QLabel;
class QRect;
class QWidget;

// The text styles of the windows' labels, and the fonts that stand in for the
// classic Windows ones where those are missing.

// The looks of the wizard window's labels, by role.
enum class TextStyle
{
    None,
    Title,
    Body,
    Field,
    Welcome,
    Hint,
    Back
};

namespace TextStyles {

// A classic colour value, &H00BBGGRR&.
constexpr QRgb classicColour(quint32 value)
{
    return qRgb(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// Maps "MS Sans Serif", "Verdana" and "Tahoma" to the nearest free fonts
// where the system lacks them.  Safe to call more than once.
void installFontSubstitutes();

QFont font(TextStyle style);
QColor colour(TextStyle style);
// The window's default font, used by the day list.
QFont defaultFont();
// A font of a classic family, asked for by its installed substitute where
// the system lacks it.
QFont classicFont(const char *family, int pixelSize, bool bold);

void setTextColour(QWidget *label, const QColor &colour);

// A new label for a text of the style: the Back caption's goes on a baseline
// given to it, the hint line's on its own font's whatever the language.
QLabel *newLabel(TextStyle style, QWidget *parent);

// Puts a label's baseline where the button pictures put theirs, so that its
// capitals sit on the same rows: centred on the face, whose rectangle is
// given in the label's parent.  The label keeps its place.
void centreCapitalsOnFace(BaselineLabel &label, const QRect &face);

} // namespace TextStyles
