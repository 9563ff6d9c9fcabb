#include "qsettingsstore.h"

#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace {

std::unique_ptr<QSettings> openStore(const QSettingsStore &store, const QString &app)
{
#ifdef Q_OS_WIN
    Q_UNUSED(store)
    return std::make_unique<QSettings>(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\") + app,
        QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(store.iniPath(app), QSettings::IniFormat);
#endif
}

} // namespace

QSettingsStore::QSettingsStore(QString configRoot)
    : m_configRoot(std::move(configRoot))
{
    if (m_configRoot.isEmpty())
        m_configRoot = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString QSettingsStore::iniPath(const QString &app) const
{
    return m_configRoot + QLatin1Char('/') + app + QLatin1Char('/') + app + QStringLiteral(".ini");
}

bool QSettingsStore::SaveSetting(const QString &app, const QString &section, const QString &key,
                                 const QString &text)
{
    const auto settings = openStore(*this, app);
    if (settings->status() != QSettings::NoError)
        return false;
    settings->setValue(section + QLatin1Char('/') + key, text);
    // The process may end right after this call, so the value must be on
    // disk before we return.
    settings->sync();
    return settings->status() == QSettings::NoError;
}

QString QSettingsStore::GetSetting(const QString &app, const QString &section, const QString &key,
                                   const QString &defaultText)
{
    const auto settings = openStore(*this, app);
    return settings->value(section + QLatin1Char('/') + key, defaultText).toString();
}
