/*
 * Keeps the screen-reader view in step with the step machine whenever a page is shown or hidden:
 * Back's availability, the window's welcome description and where the focus lies.
 */
#include "pagechange.h"

#include "accessiblenames.h"
#include "controls/buttonface.h"
#include "wizard/stepmachine.h"

#include <QWidget>

PageChange::PageChange(QWidget &window, const StepMachine &steps, ButtonFace &back)
    : m_window(window)
    , m_steps(steps)
    , m_back(back)
    , m_welcomeText(AccessibleNames::welcomeText())
{}

void PageChange::setPageVisible(QWidget &page, bool visible)
{
    m_back.setAvailable(m_steps.BackDoesSomething());
    const QString description = m_steps.CurrentStep == 0 ? m_welcomeText : QString();
    if (m_window.accessibleDescription() != description)
        m_window.setAccessibleDescription(description);

    // Read before setVisible, so that a page shown again while still on screen leaves the focus
    // alone.
    const bool wasVisible = !page.isHidden();
    // A hidden page must not keep the focus: Tab would start from nowhere.
    QWidget *focus = m_window.focusWidget();
    if (!visible && focus && page.isAncestorOf(focus))
        focus->clearFocus();
    page.setVisible(visible);
    if (!visible || wasVisible)
        return;
    // Takes the focus for the page only when no widget inside it already holds it.
    focus = m_window.focusWidget();
    if (!(focus && page.isAncestorOf(focus)))
        page.setFocus(Qt::OtherFocusReason);
}
