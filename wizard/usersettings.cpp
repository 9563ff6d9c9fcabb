/*
 * Keeps the wizard's settings under the host's product name and one fixed section, passes each
 * refused write to the notice, and bounds the store's waits afresh at each page change.
 */
#include "usersettings.h"

#include "platform/host.h"
#include "platform/settingsstore.h"
#include "settingskeys.h"

UserSettings::UserSettings(SettingsStore &store, const Host &host, OkMessageBox &messageBox)
    : m_store(store)
    , m_host(host)
    , m_notice(store, messageBox)
{}

void UserSettings::Save(const QString &key, const QString &text)
{
    // Fetched once so that the write and any notice use the same name.
    const QString productName = m_host.ProductName();
    if (!m_store.SaveSetting(productName, SettingsKeys::Section, key, text))
        m_notice.Refused(productName);
}

QString UserSettings::Get(const QString &key, const QString &defaultText)
{
    return m_store.GetSetting(m_host.ProductName(), SettingsKeys::Section, key, defaultText);
}

void UserSettings::BeginPageChange()
{
    // A new deadline each time, so the writes after it share two seconds in all.
    m_store.LimitWaits(QDeadlineTimer(PageChangeWaitMilliseconds));
}
