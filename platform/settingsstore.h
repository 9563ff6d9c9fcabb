#pragma once

#include <QString>

// The per-user store of text values, addressed by application name, section
// and key.  The wizard's one way to hand its choices to the main program.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    // Creates or replaces the value.  Returns false when the store refused
    // the write; callers carry on with their next statement either way.
    virtual bool SaveSetting(const QString &app, const QString &section, const QString &key,
                             const QString &text) = 0;
    virtual QString GetSetting(const QString &app, const QString &section, const QString &key,
                               const QString &defaultText) = 0;
};
