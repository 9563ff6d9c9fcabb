#pragma once

#include <QString>

class ButtonFace;
class QWidget;
class StepMachine;

// What a screen reader hears when the wizard changes its page.
//
// A page that comes on screen takes the keyboard focus from whatever had it
// outside the page, a navigation button included, so that a screen reader
// reads the new page's title at once; Enter, Escape and the access keys
// still reach the window from the page.  A page shown again while it stays
// on screen (a rejected schedule) leaves the focus where it is.  Back is
// read as unavailable on the steps where it does nothing, and on the
// welcome page the window describes itself with the welcome text, which
// lies on the window and not on a page.
class PageChange
{
public:
    PageChange(QWidget &window, const StepMachine &steps, ButtonFace &back);

    // The step machine's current step is the one being entered.
    void setPageVisible(QWidget &page, bool visible);

private:
    QWidget &m_window;
    const StepMachine &m_steps;
    ButtonFace &m_back;
    const QString m_welcomeText;
};
