/*
 * Builds a light palette from one fixed grey and hands it to windows along with the pop-up windows
 * they already hold. The palette is made by a static lambda on the first call, so every later
 * caller gets the same value; apply() only sets it, and a pop-up made afterwards has to be given
 * it where it is made.
 */
#include "fixedpalette.h"

#include <QWidget>

QPalette FixedPalette::palette()
{
    static const QPalette fixed = [] {
        // Derived from a light grey window as Qt's own default palette is.
        const QColor window(239, 239, 239);
        // Light, mid, dark and shadow all derive from the one window grey, so changing that colour
        // shifts the whole bevel set with it.
        const QColor light = window.lighter(150);
        const QColor mid = window.darker(130);
        const QColor dark = window.darker(150);
        const QColor shadow = dark.darker(135);
        const QColor disabledText(190, 190, 190);
        const QColor highlight(48, 140, 198);
        QColor placeholder(Qt::black);
        placeholder.setAlpha(128);

        // In Qt's argument order: window text, window, light, dark, mid, text and base, giving
        // black text on a white base.
        QPalette p(Qt::black, window, light, dark, mid, Qt::black, Qt::white);
        p.setColor(QPalette::Midlight, mid.lighter(110));
        p.setColor(QPalette::Button, window);
        p.setColor(QPalette::Shadow, shadow);
        p.setColor(QPalette::HighlightedText, Qt::white);
        p.setColor(QPalette::PlaceholderText, placeholder);
        p.setColor(QPalette::Link, Qt::blue);
        p.setColor(QPalette::LinkVisited, Qt::magenta);
        p.setColor(QPalette::Highlight, highlight);
        p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
        // All three disabled text roles share one light grey, the colour DateTimePicker gives a
        // cleared field's text.
        for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            p.setColor(QPalette::Disabled, role, disabledText);
        p.setColor(QPalette::Disabled, QPalette::Base, window);
        p.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
        p.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));

        // Set each role once more, so that every one counts as set.
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto g = QPalette::ColorGroup(group);
                const auto r = QPalette::ColorRole(role);
                // NoRole names no colour and is passed over.
                if (r != QPalette::NoRole)
                    p.setBrush(g, r, p.brush(g, r));
            }
        }
        return p;
    }();
    return fixed;
}

void FixedPalette::apply(QWidget &window)
{
    const QPalette fixed = palette();
    window.setPalette(fixed);
    // A pop-up takes its palette from the application, not from its window.
    for (QWidget *child : window.findChildren<QWidget *>()) {
        // Ordinary children already inherit the palette from the window; only child windows need
        // it set.
        if (child->isWindow())
            child->setPalette(fixed);
    }
}
