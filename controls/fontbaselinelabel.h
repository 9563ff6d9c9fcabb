#pragma once

#include <QLabel>

// A one-line label whose text sits on its own font's baseline, an ascent of
// that font below its top.  A plain label puts a line's baseline below the
// tallest ascent of all the fonts the line uses: Japanese or Chinese text
// falls back to a font with a taller ascent than the label's Latin one,
// which pushes the whole line down, and the descenders of its Latin letters
// past the label's bottom.  Text in the label's own font alone draws as a
// plain label draws it.
class FontBaselineLabel : public QLabel
{
    Q_OBJECT
public:
    explicit FontBaselineLabel(QWidget *parent = nullptr);

    // How far the line moves up, in pixels, to stand on the font's
    // baseline: 0 where the line's tallest ascent is the font's own.
    int lift() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
