#pragma once

#include "settingsstore.h"

// The store as the main program reads it on Windows: the registry branch
// that the classic SaveSetting uses,
// HKEY_CURRENT_USER\Software\VB and VBA Program Settings\<app>\<section>,
// one string value per key.
class RegistryStore final : public SettingsStore
{
public:
    bool SaveSetting(const QString &app, const QString &section, const QString &key,
                     const QString &text) override;
    // The registry keeps no transaction: on a refusal the values written so
    // far are put back as they were, or removed where there were none.
    bool SaveSettings(const QString &app, const QString &section,
                      const QList<std::pair<QString, QString>> &values) override;
    QString GetSetting(const QString &app, const QString &section, const QString &key,
                       const QString &defaultText) override;
    Refusal LastRefusal() const override { return m_refusal; }
    QString Location(const QString &app) const override;
    // A registry write never waits for another writer.
    void LimitWaits(QDeadlineTimer) override {}

private:
    Refusal m_refusal = Refusal::None;
};
