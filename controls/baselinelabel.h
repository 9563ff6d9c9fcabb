#pragma once

#include <QLabel>

#include <optional>

// A label whose line of text sits on a baseline given in its own logical
// pixels, which on a scaled screen may fall between device pixels, as the
// baseline of a picture's text does when Qt scales the picture; a plain
// label's glyphs go on whole device rows.  There its text is drawn as an
// outline, no taller than its capitals.  On a device row, or until it is
// given a baseline, it draws as a plain label.
class BaselineLabel : public QLabel
{
    Q_OBJECT
public:
    explicit BaselineLabel(QWidget *parent = nullptr);

    void setBaseline(qreal baseline);
    std::optional<qreal> baseline() const { return m_baseline; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<qreal> m_baseline;
};
