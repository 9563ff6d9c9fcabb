#pragma once

#include "controls/mnemoniccaption.h"

#include <QColor>
#include <QObject>

class BaselineLabel;
class QLabel;

// A navigation button's caption in the user's language, and the access key
// that it marks.  Back's caption is a label over a face without text, and
// takes the translated text.  Next's and Cancel's are drawn in their
// pictures, in English; in another language the pictures give way to faces
// without text, and a label like Back's lies over them with the caption, in
// the pictures' text colour at rest and under the pointer.  The mouse goes
// through that label to the pictures, which keep every event they had.
class ButtonCaption : public QObject
{
    Q_OBJECT
public:
    struct Faces
    {
        QLabel *normal; // what carries the text: the resting picture, or Back's label
        QLabel *hover;  // the picture shown under the pointer
    };
    struct Colours
    {
        QColor rest;
        QColor hover;
    };
    // `source` is the caption as written in the program, "&" before its
    // access letter; a translation that marks no letter keeps its key.
    ButtonCaption(const char *source, Faces faces, Colours colours, QObject *parent);

    QKeySequence accessKey() const { return m_accessKey; }
    // What draws the caption, and where its access letter is in the text
    // (-1: the first letter that a picture shows).
    const QLabel *drawn() const { return m_drawn; }
    qsizetype letter() const { return m_letter; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void coverPictures(const QString &text, Faces faces);

    QKeySequence m_accessKey;
    const QLabel *m_drawn = nullptr;
    qsizetype m_letter = -1;
    BaselineLabel *m_label = nullptr;
    Colours m_colours;
};
