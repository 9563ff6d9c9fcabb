#pragma once

#include <QHash>
#include <QString>

class QWidget;

// Names for screen readers.  The window's check boxes have no text of their
// own and its pickers no caption, so each gets the words a sighted user
// reads beside it; each step panel is a page named by its title.  The
// pictures that draw the buttons are left out: the buttons' faces speak for
// them.
namespace AccessibleNames {

// Names the controls just built; `all` holds every control built so far.
void apply(const QHash<QString, QWidget *> &controls, const QHash<QString, QWidget *> &all);

// The welcome page's text, as one paragraph in reading order.
QString welcomeText();

// The name of an icon whose hint line reads " Vantorel Settings ...".
QString fromHint(const QString &hint);

} // namespace AccessibleNames
