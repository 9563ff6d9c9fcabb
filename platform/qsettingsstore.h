#pragma once

#include "settingsstore.h"

// The store as the main program reads it: on Windows the registry branch that
// the classic SaveSetting uses, elsewhere one INI file per application under
// the user's configuration folder ($XDG_CONFIG_HOME/<app>/<app>.ini).
class QSettingsStore final : public SettingsStore
{
public:
    // configRoot replaces the user's configuration folder (tests use a
    // temporary one); empty means the platform's own.
    explicit QSettingsStore(QString configRoot = {});

    bool SaveSetting(const QString &app, const QString &section, const QString &key,
                     const QString &text) override;
    QString GetSetting(const QString &app, const QString &section, const QString &key,
                       const QString &defaultText) override;

    QString iniPath(const QString &app) const;

private:
    QString m_configRoot;
};
