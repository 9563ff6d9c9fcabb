#include "frmmessageboxokonly.h"

#include "controls/accessibletree.h"
#include "controls/buttonface.h"
#include "controls/classicinput.h"
#include "controls/fixedpalette.h"
#include "controls/heldkeyguard.h"
#include "controls/pictures.h"
#include "controls/textstyles.h"
#include "controls/twips.h"
#include "controls/windowsystem.h"
#include "devicemask.h"
#include "systemmove.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

constexpr int ClientWidth = 6750; // twips
constexpr int ClientHeight = 2475;
constexpr QRgb BackColour = TextStyles::classicColour(0x00FF00FF);
constexpr QRgb TitleColour = TextStyles::classicColour(0x00FBD2B7);
constexpr QRgb MessageColour = TextStyles::classicColour(0x00FFFFFF);
constexpr int TextPixelSize = 13; // 9.75 pt

// Never shown (every caller sets its message first), so not translated.
const QString PlaceholderMessage = QStringLiteral(
    " This space is revsered  for the Startup and fave items. It should not be deleted. This is "
    "a an Imprt meesage.");

// Conversions to the integer types round halves to the even neighbour; a
// value that does not fit leaves the target as it was.
template <typename Int> bool convert(double value, Int &target)
{
    const double rounded = std::nearbyint(value);
    if (!(rounded >= double(std::numeric_limits<Int>::min()) &&
          rounded <= double(std::numeric_limits<Int>::max())))
        return false;
    target = Int(rounded);
    return true;
}

QLabel *makeImage(QWidget *window, const char *name, int left, int top, int width, int height,
                  Picture picture)
{
    auto *image = new QLabel(window);
    image->setObjectName(QLatin1String(name));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (picture != Picture::None)
        image->setPixmap(Pictures::load(picture, window->devicePixelRatioF()));
    Twips::setGeometry(image, left, top, width, height);
    return image;
}

QLabel *makeLabel(QWidget *window, const char *name, int left, int top, int width, int height,
                  const QString &caption, const char *family, QRgb colour)
{
    auto *label = new QLabel(window);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(TextStyles::classicFont(family, TextPixelSize, true));
    TextStyles::setTextColour(label, QColor(colour));
    label->setText(caption);
    Twips::setGeometry(label, left, top, width, height);
    return label;
}

} // namespace

FrmMessageBoxOKOnly::FrmMessageBoxOKOnly(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , ImgFormMove(makeImage(this, "ImgFormMove", 150, 90, 6450, 285, Picture::None))
    , lblMessageBoxTitle(makeLabel(this, "lblMessageBoxTitle", 2685, 60, 1155, 240,
                                   QStringLiteral("Vantorel"), "MS Sans Serif", TitleColour))
    , lblwhatToshow(
          makeLabel(this, "lblwhatToshow", 540, 810, 6045, 1035, PlaceholderMessage, "Tahoma", MessageColour))
    , Image1(makeImage(this, "Image1", 2460, 2070, 1500, 300, Picture::OkNormal))
    , Image2(makeImage(this, "Image2", 2460, 2070, 1500, 300, Picture::OkHover))
    //: What a screen reader calls the message box's only button.
    , cmdOK(new ButtonFace(tr("OK"), QKeySequence(Qt::Key_Return), this))
{
    TextStyles::installFontSubstitutes();
    setObjectName(QStringLiteral("FrmMessageBoxOKOnly"));
    FixedPalette::apply(*this);
    setWindowTitle(QStringLiteral("Form1"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(Twips::toPixels(ClientWidth), Twips::toPixels(ClientHeight));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A compositor takes the window's shape for its input only and would show
    // the background picture's white corners: there the corners are left
    // transparent instead.
    if (WindowSystem::placesWindowsItself())
        setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    m_background = Pictures::load(Picture::MessageBoxBackground, devicePixelRatioF());

    // The title takes the width of its text; its left edge stays put.
    lblMessageBoxTitle->resize(lblMessageBoxTitle->sizeHint());
    Twips::takePixelWidth(lblMessageBoxTitle);
    lblwhatToshow->setWordWrap(true);

    // Every control takes the mouse over its whole rectangle, and what it
    // takes never reaches the window behind it; the window's own handler
    // sees only the bare background.
    const std::initializer_list<QLabel *> frontToBack = {ImgFormMove, lblMessageBoxTitle, lblwhatToshow,
                                                         Image1, Image2};
    for (auto it = std::rbegin(frontToBack); it != std::rend(frontToBack); ++it) {
        QLabel *control = *it;
        control->setMouseTracking(true);
        control->setAttribute(Qt::WA_NoMousePropagation);
        control->installEventFilter(this);
        control->raise();
    }

    // A screen reader reads the box as an alert, its message as its name,
    // and finds one OK button.  Escape closes it too: a keyboard user must
    // never be caught in a modal window.
    AccessibleTree::readInVisualOrder(this, QAccessible::AlertMessage);
    for (QLabel *drawing : {ImgFormMove, Image1, Image2})
        AccessibleTree::leaveOut(drawing);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Image1->geometry());
    cmdOK->raise();
    cmdOK->setFocus();
    connect(cmdOK, &ButtonFace::pressed, this, &FrmMessageBoxOKOnly::Image2_Click);
    new HeldKeyGuard(*this);

    Form_Load();
}

FrmMessageBoxOKOnly::~FrmMessageBoxOKOnly() = default;

QRegion FrmMessageBoxOKOnly::roundRectRegion(int left, int top, int right, int bottom, int ellipseWidth,
                                             int ellipseHeight)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    const qint64 width = qint64(right) - left;
    const qint64 height = qint64(bottom) - top;
    if (width <= 0 || height <= 0 || width > INT_MAX || height > INT_MAX)
        return {};
    const qint64 ew = std::min(width, qAbs(qint64(ellipseWidth)));
    const qint64 eh = std::min(height, qAbs(qint64(ellipseHeight)));
    if (ew < 2 || eh < 2)
        return QRegion(left, top, int(width), int(height));

    // Row by row: a pixel of a corner row belongs to the region when its
    // centre lies inside the corner ellipse.  Never antialiased, and every row
    // keeps at least its middle pixel, so the bounding rectangle is always the
    // full rectangle.
    const double a = ew / 2.0;
    const double b = eh / 2.0;
    const auto inset = [&](qint64 row) -> qint64 {
        const qint64 fromEdge = std::min(row, height - 1 - row);
        const double dy = b - (double(fromEdge) + 0.5);
        if (dy <= 0)
            return 0;
        const double reach = a * std::sqrt(1.0 - (dy * dy) / (b * b));
        const auto cut = qint64(std::ceil(a - reach - 0.5));
        return std::clamp<qint64>(cut, 0, (width - 1) / 2);
    };

    QRegion region;
    qint64 bandTop = 0;
    qint64 bandInset = inset(0);
    for (qint64 row = 1; row <= height; ++row) {
        const qint64 rowInset = row < height ? inset(row) : -1;
        if (rowInset == bandInset)
            continue;
        region +=
            QRect(int(left + bandInset), int(top + bandTop), int(width - 2 * bandInset), int(row - bandTop));
        bandTop = row;
        bandInset = rowInset;
    }
    return region;
}

void FrmMessageBoxOKOnly::MakeFormCornerRounded(QWidget &window, qint32 ellipseWidth, qint32 ellipseHeight)
{
    // Width and Height are in twips; the region wants pixels, and the divisor
    // is 15 whatever the screen.
    const auto width = float(window.width() * Twips::PerPixel);
    const auto height = float(window.height() * Twips::PerPixel);
    qint32 right = 0;
    qint32 bottom = 0;
    convert(width / 15, right);
    convert(height / 15, bottom);
    // An empty region clears the mask: the window stays rectangular.
    window.setMask(roundRectRegion(0, 0, right, bottom, ellipseWidth, ellipseHeight));
    // The same shape worked out again at device pixels, where a pixel is smaller.
    DeviceMask::set(window, [=](qreal ratio) {
        return deviceRoundRectRegion(right, bottom, ellipseWidth, ellipseHeight, ratio);
    });
}

QRegion FrmMessageBoxOKOnly::deviceRoundRectRegion(int right, int bottom, int ellipseWidth, int ellipseHeight,
                                                   qreal ratio)
{
    const auto device = [ratio](int pixels) { return int(std::lround(pixels * ratio)); };
    return roundRectRegion(0, 0, device(right), device(bottom), device(ellipseWidth), device(ellipseHeight));
}

void FrmMessageBoxOKOnly::Form_Load()
{
    MakeFormCornerRounded(*this, 40, 40);
}

void FrmMessageBoxOKOnly::Form_MouseMove(qint16, qint16, float, float)
{
    // Runs on every move over the background, also when nothing changes, so
    // it undoes any colour that a caller gave the message.
    Image1->setVisible(true);
    Image2->setVisible(false);
    TextStyles::setTextColour(lblwhatToshow, QColor(MessageColour));
}

void FrmMessageBoxOKOnly::Image1_MouseMove(qint16, qint16, float, float)
{
    Image1->setVisible(false);
    Image2->setVisible(true);
}

void FrmMessageBoxOKOnly::Image2_Click()
{
    Unload();
}

void FrmMessageBoxOKOnly::ImgFormMove_MouseDown(qint16, qint16, float X, float Y)
{
    IsDragging = true;
    convert(X, DragStartX);
    convert(Y, DragStartY);
}

void FrmMessageBoxOKOnly::ImgFormMove_MouseMove(qint16, qint16, float X, float Y)
{
    if (!IsDragging)
        return;
    // X and Y are measured from ImgFormMove, which moves with the window, so
    // this puts the grabbed point back under the pointer.  No bounds: the box
    // may be dragged partly off the screen.
    const auto newLeft = float(double(x() * Twips::PerPixel) + X - DragStartX);
    const auto newTop = float(double(y() * Twips::PerPixel) + Y - DragStartY);
    move(Twips::toPixels(newLeft), Twips::toPixels(newTop));
}

void FrmMessageBoxOKOnly::ImgFormMove_MouseUp(qint16, qint16, float, float)
{
    IsDragging = false;
}

void FrmMessageBoxOKOnly::Unload()
{
    if (m_unloading)
        return;
    m_unloading = true;
    hide();
    Q_EMIT unloaded();
    deleteLater();
}

void FrmMessageBoxOKOnly::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A box whose shape could not be made has no mask and is rectangular: an
    // empty clip would leave it blank.
    if (const QRegion shape = mask(); testAttribute(Qt::WA_TranslucentBackground) && !shape.isEmpty())
        painter.setClipRegion(shape);
    painter.fillRect(rect(), QColor(BackColour));
    painter.drawPixmap(0, 0, m_background);
}

void FrmMessageBoxOKOnly::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF twips = event->position() * Twips::PerPixel;
    Form_MouseMove(ClassicInput::buttons(event->buttons()), ClassicInput::shift(event->modifiers()),
                   float(twips.x()), float(twips.y()));
}

void FrmMessageBoxOKOnly::closeEvent(QCloseEvent *event)
{
    // Only OK closes the box; the window manager's close (Alt+F4) does not.
    event->ignore();
}

void FrmMessageBoxOKOnly::keyPressEvent(QKeyEvent *event)
{
    // OK has the focus and takes Enter and Space itself; what else reaches
    // the box presses it too, Escape included.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (modifiers == Qt::NoModifier && !event->isAutoRepeat() &&
        (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        ClassicInput::keyboardUsed(this);
        cmdOK->press();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FrmMessageBoxOKOnly::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setAccessibleName(lblwhatToshow->text());
}

bool FrmMessageBoxOKOnly::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);

    auto *mouse = static_cast<QMouseEvent *>(event);
    auto *control = static_cast<QWidget *>(watched);
    // Measured against where the window is now, not where the window system
    // saw it when the event left: a drag move still in flight must not count
    // twice.
    const QPointF local = control->mapFromGlobal(mouse->globalPosition());
    const float X = float(local.x() * Twips::PerPixel);
    const float Y = float(local.y() * Twips::PerPixel);
    const qint16 shift = ClassicInput::shift(mouse->modifiers());

    if (type == QEvent::MouseMove) {
        const qint16 buttons = ClassicInput::buttons(mouse->buttons());
        if (control == Image1)
            Image1_MouseMove(buttons, shift, X, Y);
        else if (control == ImgFormMove)
            ImgFormMove_MouseMove(buttons, shift, X, Y);
        return false;
    }

    const qint16 button = ClassicInput::buttons(mouse->button());
    if (type == QEvent::MouseButtonPress) {
        if (control == ImgFormMove) {
            ImgFormMove_MouseDown(button, shift, X, Y);
            // Where only the window system can move the box, it drags it
            // and sees the release: this drag ends here.
            if (SystemMove::begin(*this, *mouse))
                ImgFormMove_MouseUp(button, shift, X, Y);
        }
        m_clicks.feed(watched, mouse);
        return false;
    }

    if (control == ImgFormMove)
        ImgFormMove_MouseUp(button, shift, X, Y);
    if (m_clicks.feed(watched, mouse) && control == Image2)
        Image2_Click();
    return false;
}
