#pragma once

#include <QString>
#include <QtGlobal>

class ButtonFace;
class QWidget;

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
    PageChange(QWidget &window, ButtonFace &back, QString welcomeText);

    void setPageVisible(QWidget &page, bool visible, qint32 step);

    // Back goes back from the steps after the first.
    static bool backWorksOn(qint32 step) { return step >= 2; }

private:
    QWidget &m_window;
    ButtonFace &m_back;
    const QString m_welcomeText;
};
