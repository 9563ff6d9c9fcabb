#pragma once

#include <QHash>
#include <QString>

class FocusMark;
class QWidget;

// Where the wizard shows the keyboard focus that the controls do not show
// themselves: each page, the banner and the strip get a frame along their
// inside, each check box a frame around itself and the label that explains
// it, and a picker's check box a frame around itself.
class FocusMarks
{
public:
    explicit FocusMarks(QWidget &window);

    // Gives the mark to the controls just built.
    void apply(const QHash<QString, QWidget *> &built);

    FocusMark &mark() { return m_mark; }

private:
    FocusMark &m_mark;
};
