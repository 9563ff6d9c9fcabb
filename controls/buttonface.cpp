#include "buttonface.h"

#include "classicinput.h"
#include "focusmark.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>

namespace {

// The face as a screen reader sees it: one push button whose press action
// does what the click does.  The press runs once the reader's request has
// been answered, since the click may open a modal box or end the program.
class ButtonFaceAccessible : public QAccessibleWidget
{
public:
    explicit ButtonFaceAccessible(ButtonFace *face)
        : QAccessibleWidget(face, QAccessible::Button)
    {}

    ButtonFace *face() const { return static_cast<ButtonFace *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Accelerator)
            return face()->accessKey().toString(QKeySequence::NativeText);
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (!face()->isAvailable())
            s.disabled = true;
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction()) {
            if (face()->isEnabled())
                QMetaObject::invokeMethod(face(), &ButtonFace::press, Qt::QueuedConnection);
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction() && !face()->accessKey().isEmpty())
            return {face()->accessKey().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

QAccessibleInterface *buttonFaceFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("ButtonFace"))
        return new ButtonFaceAccessible(static_cast<ButtonFace *>(object));
    return nullptr;
}

} // namespace

ButtonFace::ButtonFace(const QString &name, const QKeySequence &accessKey, QWidget *parent)
    : QWidget(parent)
    , m_accessKey(accessKey)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(buttonFaceFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled)

    setAccessibleName(name);
    // The pictures under the face keep the mouse; a click never focuses it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
    if (!accessKey.isEmpty()) {
        auto *shortcut = new QShortcut(accessKey, this);
        shortcut->setContext(Qt::WindowShortcut);
        // Held down, the key presses once, as a click does.
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, [this] {
            ClassicInput::keyboardUsed(window());
            press();
        });
    }
}

void ButtonFace::setAvailable(bool available)
{
    if (available == m_available)
        return;
    m_available = available;
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void ButtonFace::press()
{
    Q_EMIT pressed();
}

bool ButtonFace::showsFocusMark() const
{
    return hasFocus() && ClassicInput::focusCuesShown(window());
}

void ButtonFace::keyPressEvent(QKeyEvent *event)
{
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (modifiers != Qt::NoModifier ||
        (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)) {
        // Escape and the rest go on to the window.
        QWidget::keyPressEvent(event);
        return;
    }
    // A key held down presses once, not again in whatever the press opened.
    if (!event->isAutoRepeat()) {
        ClassicInput::keyboardUsed(window());
        press();
    }
}

void ButtonFace::setAccessLetter(const QRect &letter, std::function<QColor()> textColour)
{
    m_letter = letter;
    m_textColour = std::move(textColour);
}

void ButtonFace::setAccessKeyUnderlined(bool underlined)
{
    if (underlined == m_underlined)
        return;
    m_underlined = underlined;
    update();
}

void ButtonFace::paintEvent(QPaintEvent *)
{
    const bool underline = m_underlined && !m_letter.isEmpty() && m_textColour;
    if (!showsFocusMark() && !underline)
        return;
    QPainter painter(this);
    // The dotted rectangle of classic buttons, inside the picture's bar.
    if (showsFocusMark())
        FocusMark::drawDotted(painter, rect().adjusted(4, 3, -5, -4));
    if (underline)
        painter.fillRect(m_letter.left(), m_letter.bottom() + 2, m_letter.width(), 1, m_textColour());
}

void ButtonFace::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void ButtonFace::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}
