#include "registrystore.h"

#include <QSettings>

namespace {

QString registryKey(const QString &app)
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\") + app;
}

} // namespace

QString RegistryStore::Location(const QString &app) const
{
    return registryKey(app);
}

bool RegistryStore::SaveSetting(const QString &app, const QString &section, const QString &key,
                                const QString &text)
{
    m_refusal = Refusal::None;
    QSettings settings(registryKey(app), QSettings::NativeFormat);
    if (settings.status() == QSettings::NoError) {
        settings.setValue(section + QLatin1Char('/') + key, text);
        // The process may end right after this call, so the value must be
        // stored before we return.
        settings.sync();
    }
    // The registry says no more than that it refused.
    if (settings.status() != QSettings::NoError)
        m_refusal = Refusal::Other;
    return m_refusal == Refusal::None;
}

QString RegistryStore::GetSetting(const QString &app, const QString &section, const QString &key,
                                  const QString &defaultText)
{
    QSettings settings(registryKey(app), QSettings::NativeFormat);
    return settings.value(section + QLatin1Char('/') + key, defaultText).toString();
}
