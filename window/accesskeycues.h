#pragma once

#include <QColor>
#include <QObject>

#include <vector>

class ButtonFace;
class QLabel;
class QWidget;

// While Alt is held in the window, the access letters of its buttons are
// underlined, as desktop programs show them; letting Alt go, or leaving the
// window, takes the underlines away.  A mouse user, who never holds Alt,
// sees no change.
class AccessKeyCues : public QObject
{
    Q_OBJECT
public:
    explicit AccessKeyCues(QWidget &window);

    // `drawn` carries the button's text: a picture whose first letter is
    // the access key's, or a label with the letter at `letter`.  The text
    // is `rest` in colour, or `hoverColour` while `hover` shows.
    void add(ButtonFace *face, const QLabel *drawn, qsizetype letter, const QWidget *hover, QColor rest,
             QColor hoverColour);
    bool shown() const { return m_shown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(bool shown);

    QWidget &m_window;
    struct Button
    {
        ButtonFace *face;
        const QLabel *drawn;
        qsizetype letter;
    };
    std::vector<Button> m_buttons;
    bool m_shown = false;
};
