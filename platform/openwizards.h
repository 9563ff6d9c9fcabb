#pragma once

#include <QString>

// Whether a wizard is open for this user, found by the lock that each open
// wizard holds (see DesktopSingleInstance), without taking or disturbing it,
// so that a wizard starting at the same moment is never turned away.  On
// Linux any wizard of the user counts, on any display or none: they all
// write the same settings file.  On Windows a wizard of this log-on session.
namespace OpenWizards {

// folder: where the wizards' locks lie; by default the user's runtime folder
// (and on Linux /run/user/UID, should the runtime folder not be known here).
bool any(const QString &folder = QString());

} // namespace OpenWizards
