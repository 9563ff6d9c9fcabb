#pragma once

#include <QString>

// Where the wizard leaves its choices for the main program.  The keys of the
// check boxes are the check boxes' own names, listed with their panels.
namespace SettingsKeys {
inline const QString Section = QStringLiteral("UserSettings");
inline const QString ShowWizardScreen = QStringLiteral("ShowWizardScreen");
inline const QString ShowWizardScreenNo = QStringLiteral("NO");
inline const QString AutomaticScan = QStringLiteral("chkAutomaticScanYesOrNo");
inline const QString Day = QStringLiteral("Day");
inline const QString Time = QStringLiteral("Time");
inline const QString Date = QStringLiteral("Date");
inline const QString Null = QStringLiteral("Null");
} // namespace SettingsKeys
