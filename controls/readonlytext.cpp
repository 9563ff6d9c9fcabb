/*
 * Makes a control readable as text to screen readers. interface_cast hands out the text interface,
 * text and characterCount read from readText(), and every selection, caret, geometry and scrolling
 * request is answered as empty or ignored.
 */
#include "readonlytext.h"

void *ReadOnlyText::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void ReadOnlyText::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
}

int ReadOnlyText::selectionCount() const
{
    return 0;
}

void ReadOnlyText::addSelection(int, int) {}

void ReadOnlyText::removeSelection(int) {}

void ReadOnlyText::setSelection(int, int, int) {}

int ReadOnlyText::cursorPosition() const
{
    return 0;
}

void ReadOnlyText::setCursorPosition(int) {}

QString ReadOnlyText::text(int startOffset, int endOffset) const
{
    // mid takes a length, so offsets 2 to 5 of "abcdef" give "cde"; an end past the text stops at
    // its last character.
    return readText().mid(startOffset, endOffset - startOffset);
}

int ReadOnlyText::characterCount() const
{
    return int(readText().size());
}

QRect ReadOnlyText::characterRect(int) const
{
    return {};
}

int ReadOnlyText::offsetAtPoint(const QPoint &) const
{
    // -1 means no character lies under the point, matching characterRect's empty rectangles.
    return -1;
}

void ReadOnlyText::scrollToSubstring(int, int) {}

QString ReadOnlyText::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}
