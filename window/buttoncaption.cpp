/*
 * Works out one navigation button's caption and access key from its source text and that text's
 * translation, and decides which widget draws the caption. A face without a pixmap takes the
 * translated text directly. Picture faces stay as they are while the translation matches the
 * English. Otherwise coverPictures swaps in textless pictures and lays a label over them that the
 * mouse passes through. An event filter on the hover picture then recolours that label as the
 * hover picture shows and hides.
 */
#include "buttoncaption.h"

#include "controls/baselinelabel.h"
#include "controls/pictures.h"
#include "controls/textstyles.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

ButtonCaption::ButtonCaption(const char *source, Faces faces, Colours colours, QObject *parent)
    : QObject(parent)
    , m_drawn(faces.normal)
    , m_colours(colours)
{
    const MnemonicCaption english(QString::fromUtf8(source));
    const MnemonicCaption caption(QCoreApplication::translate("WizardButtons", source));
    // The key comes from the translation when it marks one, and otherwise from the English, so a
    // translation without "&" still answers to the English key.
    m_accessKey = caption.accessKey().isEmpty() ? english.accessKey() : caption.accessKey();
    // A face with no pixmap is a text label, such as Back's, and takes the translated text in any
    // language.
    if (faces.normal->pixmap().isNull()) {
        faces.normal->setText(caption.text());
        m_letter = caption.letter();
    } else if (caption.text() != english.text()) {
        coverPictures(caption.text(), faces);
        m_letter = caption.letter();
    }
}

void ButtonCaption::coverPictures(const QString &text, Faces faces)
{
    // Replacements load at the old pixmap's ratio so they are as sharp as the pictures they
    // replace.
    const qreal ratio = faces.normal->pixmap().devicePixelRatio();
    faces.normal->setPixmap(Pictures::load(Picture::BackNormal, ratio));
    faces.hover->setPixmap(Pictures::load(Picture::BackHover, ratio));

    QWidget *window = faces.normal->parentWidget();
    // The label's parent is the window, not a face, so hiding or showing either face leaves it in
    // place above both.
    m_label = new BaselineLabel(window);
    m_label->setObjectName(faces.normal->objectName() + QStringLiteral("Caption"));
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setFont(TextStyles::font(TextStyle::Back));
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_label->setText(text);
    m_label->setGeometry(faces.normal->geometry());
    TextStyles::centreCapitalsOnFace(*m_label, faces.normal->geometry());
    // The starting colour follows whichever face shows now; isVisibleTo asks about the hover
    // picture's own state even before the window is shown.
    TextStyles::setTextColour(m_label, faces.hover->isVisibleTo(window) ? m_colours.hover : m_colours.rest);
    m_label->raise();
    m_drawn = m_label;
    // Shown and hidden as the pointer comes and goes.
    faces.hover->installEventFilter(this);
}

bool ButtonCaption::eventFilter(QObject *watched, QEvent *event)
{
    // Also while the window itself is hidden.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        TextStyles::setTextColour(m_label,
                                  event->type() == QEvent::ShowToParent ? m_colours.hover : m_colours.rest);
    // Nothing is filtered out: the hover picture still gets every event.
    return QObject::eventFilter(watched, event);
}
