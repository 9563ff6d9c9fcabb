#pragma once

#include <QKeySequence>
#include <QWidget>

#include <functional>

// The keyboard and screen-reader side of a button that is drawn as pictures.
//
// The pictures stay what they are for the mouse: the face lies over them,
// lets every mouse event through and draws nothing, so a mouse user sees and
// gets exactly what the pictures do.  For the keyboard the face takes the
// focus with Tab, presses on Space and Enter, and answers its access key
// from anywhere in its window.  For a screen reader it is the one push
// button of the pair, with a press action and its access key.  Whatever presses it,
// it only emits pressed(); the owner runs the button's click handler.
class ButtonFace : public QWidget
{
    Q_OBJECT
public:
    // accessKey, if any, presses the button from anywhere in its window.
    ButtonFace(const QString &name, const QKeySequence &accessKey, QWidget *parent);

    QKeySequence accessKey() const { return m_accessKey; }

    // Whether pressing the button does anything where it stands.  A button
    // that does nothing is read as unavailable; it still looks, takes the
    // focus and presses as before, so mouse and keyboard users notice no
    // change.
    void setAvailable(bool available);
    bool isAvailable() const { return m_available; }

    // The access key's letter on the face, and the colour of the text it
    // stands in; while the underline is shown the face underlines it.
    void setAccessLetter(const QRect &letter, std::function<QColor()> textColour);
    QRect accessLetter() const { return m_letter; }
    std::function<QColor()> accessLetterColour() const { return m_textColour; }
    void setAccessKeyUnderlined(bool underlined);
    bool accessKeyUnderlined() const { return m_underlined; }

    // Whether the focus mark would show now: the face has the focus and its
    // window has been used with the keyboard.
    bool showsFocusMark() const;

public Q_SLOTS:
    void press();

Q_SIGNALS:
    void pressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    const QKeySequence m_accessKey;
    bool m_available = true;
    QRect m_letter;
    std::function<QColor()> m_textColour;
    bool m_underlined = false;
};
