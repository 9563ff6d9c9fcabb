#pragma once

#include <QWidget>
#include <QtMath>

// Places and sizes of the window definition are in twips, 15 to a pixel
// whatever the screen.  A control keeps the exact twips value of its Left so
// that arithmetic on it (placing one control after another) does not drift
// by pixel rounding.
namespace Twips {

inline constexpr int PerPixel = 15;

inline int toPixels(double twips)
{
    return qRound(twips / PerPixel);
}

inline double Left(const QWidget *w)
{
    const QVariant exact = w->property("twipsLeft");
    return exact.isValid() ? exact.toDouble() : double(w->x() * PerPixel);
}

inline void setLeft(QWidget *w, double twips)
{
    w->setProperty("twipsLeft", twips);
    w->move(toPixels(twips), w->y());
}

inline double Width(const QWidget *w)
{
    const QVariant exact = w->property("twipsWidth");
    return exact.isValid() ? exact.toDouble() : double(w->width() * PerPixel);
}

inline void setGeometry(QWidget *w, int left, int top, int width, int height)
{
    w->setProperty("twipsLeft", double(left));
    w->setProperty("twipsWidth", double(width));
    w->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

// An auto-sizing control has just taken the size of its content.
inline void takePixelWidth(QWidget *w)
{
    w->setProperty("twipsWidth", double(w->width() * PerPixel));
}

} // namespace Twips
