#include "usersettings.h"

#include "platform/host.h"
#include "platform/settingsstore.h"
#include "settingskeys.h"

UserSettings::UserSettings(SettingsStore &store, const Host &host)
    : m_store(store)
    , m_host(host)
{}

void UserSettings::Save(const QString &key, const QString &text)
{
    m_store.SaveSetting(m_host.ProductName(), SettingsKeys::Section, key, text);
}

QString UserSettings::Get(const QString &key, const QString &defaultText)
{
    return m_store.GetSetting(m_host.ProductName(), SettingsKeys::Section, key, defaultText);
}
