#include "textstyles.h"

#include "baselinelabel.h"
#include "fontbaselinelabel.h"

#include <QFontDatabase>
#include <QHash>
#include <QWidget>

#include <array>
#include <cmath>

namespace {

struct StyleLook
{
    TextStyle style;
    const char *family;
    int pixelSize; // the point size at 96 dots per inch
    bool bold;
    quint32 colour;
    // Where the face is substituted, a horizontal stretch that brings the
    // free face's line widths close to the original's.
    int substituteStretch = 100;
};

constexpr std::array<StyleLook, 6> Looks{{
    {TextStyle::Title, "MS Sans Serif", 24, true, 0x000000FF}, // 18 pt
    {TextStyle::Body, "MS Sans Serif", 13, false, 0x00FFFFFF}, // 9.75 pt
    {TextStyle::Field, "MS Sans Serif", 13, true, 0x00FFFFFF}, // 9.75 pt
    {TextStyle::Welcome, "Verdana", 15, true, 0x00FFFFFF, 96}, // 11.25 pt
    {TextStyle::Hint, "MS Sans Serif", 13, true, 0x00E0E0E0},  // 9.75 pt
    {TextStyle::Back, "Tahoma", 11, true, 0x00C7762E},         // 8.25 pt
}};

// The family to ask for: the classic one where the system has it, else the
// first of its substitutes that it has.  Asking for an installed family
// spares the font database a fallback search for every font.
QString installedFamily(const QString &family)
{
    // The list of installed families, not hasFamily(): that one asks
    // fontconfig to substitute every missing name, which costs more than
    // the rest of the start-up's font work together.
    static const QStringList installed = QFontDatabase::families();
    static QHash<QString, QString> resolved;
    if (const auto found = resolved.constFind(family); found != resolved.constEnd())
        return *found;
    QString pick = family;
    if (!installed.contains(family, Qt::CaseInsensitive)) {
        for (const QString &substitute : QFont::substitutes(family)) {
            if (installed.contains(substitute, Qt::CaseInsensitive)) {
                pick = substitute;
                break;
            }
        }
    }
    resolved.insert(family, pick);
    return pick;
}

const StyleLook *look(TextStyle style)
{
    for (const StyleLook &l : Looks) {
        if (l.style == style)
            return &l;
    }
    return nullptr;
}

} // namespace

void TextStyles::installFontSubstitutes()
{
    // The nearest free metrics: Liberation Sans for the narrow bitmap sans,
    // DejaVu Sans (drawn after the same model) for the two wide humanist faces.
    // Windows itself has the classic faces, so there these only stand in where
    // one is missing, as Verdana is under Wine; without them the font would
    // fall back to a wider serif face and the longer texts would be cut.
    static const bool done = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(QStringLiteral("Verdana"),
                                   {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
        QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                                   {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
        return true;
    }();
    Q_UNUSED(done)
}

QFont TextStyles::font(TextStyle style)
{
    const StyleLook *l = look(style);
    if (!l)
        return defaultFont();
    QFont f = classicFont(l->family, l->pixelSize, l->bold);
    if (l->substituteStretch != 100 && f.family() != QLatin1String(l->family))
        f.setStretch(l->substituteStretch);
    return f;
}

QColor TextStyles::colour(TextStyle style)
{
    const StyleLook *l = look(style);
    return l ? QColor(classicColour(l->colour)) : QColor(Qt::black);
}

QFont TextStyles::defaultFont()
{
    return classicFont("MS Sans Serif", 11, false); // 8.25 pt
}

QFont TextStyles::classicFont(const char *family, int pixelSize, bool bold)
{
    QFont f(installedFamily(QString::fromLatin1(family)));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void TextStyles::setTextColour(QWidget *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QLabel *TextStyles::newLabel(TextStyle style, QWidget *parent)
{
    switch (style) {
    case TextStyle::Back:
        return new BaselineLabel(parent);
    case TextStyle::Hint:
        return new FontBaselineLabel(parent);
    default:
        return new QLabel(parent);
    }
}

void TextStyles::centreCapitalsOnFace(BaselineLabel &label, const QRect &face)
{
    // The pictures put their baseline a whole pixel below the middle of the
    // capitals, (face height + capital height) / 2, at their own size and at
    // twice it alike.  Their capitals, drawn in 11-pixel DejaVu Sans Bold,
    // are 8 pixels tall.  That is not measured from the label's font: its
    // drawn rows depend on the hinting, which is off wherever the screen is
    // scaled, and on Windows the label's face is another.  Scaled by a
    // fractional ratio, the pictures' baseline can fall between device rows,
    // and the label's goes there with it.
    constexpr qreal PictureCapitals = 8;
    const qreal baseline = std::round((face.height() + PictureCapitals) / 2.0);
    label.setBaseline(face.top() - label.y() + baseline);
}
