/*
 * Implements the settings store over the Windows registry through QSettings in native format,
 * opening a new QSettings on the application's key in every call. SaveSetting and SaveSettings set
 * the refusal to None and then to Other when QSettings reports an error after the write and sync.
 * SaveSettings first records each key's earlier value, or its absence, so that a refused batch can
 * be put back. GetSetting reads one value, falling back to the given default.
 */
#include "registrystore.h"

#include <QSettings>

#include <optional>

namespace {

// Every value of an application lives below this one key, with section and key as QSettings'
// slash-separated names beneath it.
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

bool RegistryStore::SaveSettings(const QString &app, const QString &section,
                                 const QList<std::pair<QString, QString>> &values)
{
    m_refusal = Refusal::None;
    QSettings settings(registryKey(app), QSettings::NativeFormat);
    // Taken before any write: a key that exists keeps its old value, and an absent one is recorded
    // as nullopt so that the undo removes it instead of writing an empty value.
    QList<std::pair<QString, std::optional<QVariant>>> before;
    for (const auto &[key, text] : values) {
        const QString name = section + QLatin1Char('/') + key;
        before.append({name, settings.contains(name) ? std::optional(settings.value(name)) : std::nullopt});
    }
    if (settings.status() == QSettings::NoError) {
        for (const auto &[key, text] : values)
            settings.setValue(section + QLatin1Char('/') + key, text);
        settings.sync();
    }
    if (settings.status() == QSettings::NoError)
        return true;
    m_refusal = Refusal::Other;
    // A second QSettings puts the recorded values back; its status is not checked, so the result
    // is false whether or not this undo succeeds.
    QSettings undo(registryKey(app), QSettings::NativeFormat);
    for (const auto &[name, old] : before) {
        if (old)
            undo.setValue(name, *old);
        else
            undo.remove(name);
    }
    undo.sync();
    return false;
}

QString RegistryStore::GetSetting(const QString &app, const QString &section, const QString &key,
                                  const QString &defaultText)
{
    QSettings settings(registryKey(app), QSettings::NativeFormat);
    // A missing key yields defaultText, and whatever is stored comes back converted to a string.
    return settings.value(section + QLatin1Char('/') + key, defaultText).toString();
}
