#pragma once

#include <QString>

class Host;
class SettingsStore;

// The wizard's section of the settings store, under the product name.
class UserSettings
{
public:
    UserSettings(SettingsStore &store, const Host &host);

    // A refused write is dropped silently: the wizard goes on with its next
    // statement and the user is never told.
    void Save(const QString &key, const QString &text);
    QString Get(const QString &key, const QString &defaultText);

private:
    SettingsStore &m_store;
    const Host &m_host;
};
