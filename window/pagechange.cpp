#include "pagechange.h"

#include "controls/buttonface.h"

#include <QWidget>

PageChange::PageChange(QWidget &window, ButtonFace &back, QString welcomeText)
    : m_window(window)
    , m_back(back)
    , m_welcomeText(std::move(welcomeText))
{}

void PageChange::setPageVisible(QWidget &page, bool visible, qint32 step)
{
    m_back.setAvailable(backWorksOn(step));
    const QString description = step == 0 ? m_welcomeText : QString();
    if (m_window.accessibleDescription() != description)
        m_window.setAccessibleDescription(description);

    const bool wasVisible = !page.isHidden();
    // A hidden page must not keep the focus: Tab would start from nowhere.
    QWidget *focus = m_window.focusWidget();
    if (!visible && focus && page.isAncestorOf(focus))
        focus->clearFocus();
    page.setVisible(visible);
    if (!visible || wasVisible)
        return;
    focus = m_window.focusWidget();
    if (!(focus && page.isAncestorOf(focus)))
        page.setFocus(Qt::OtherFocusReason);
}
