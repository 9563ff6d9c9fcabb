#include "textstyles.h"

#include <QFontInfo>

#include <array>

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
#ifndef Q_OS_WIN
    // The nearest free metrics: Liberation Sans for the narrow bitmap sans,
    // DejaVu Sans (drawn after the same model) for the two wide humanist faces.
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
#endif
}

QFont TextStyles::font(TextStyle style)
{
    const StyleLook *l = look(style);
    if (!l)
        return defaultFont();
    QFont f(QString::fromLatin1(l->family));
    f.setPixelSize(l->pixelSize);
    f.setBold(l->bold);
    if (l->substituteStretch != 100 && QFontInfo(f).family() != f.family())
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
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11); // 8.25 pt
    return f;
}
