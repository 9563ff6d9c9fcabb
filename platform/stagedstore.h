#pragma once

#include "settingsstore.h"

#include <QList>

// Holds writes back from the store it stands for until Commit, which hands
// them over in one all-or-nothing write.  Reads see the staged values, as
// the store would give them back after the same writes (a store that could
// not read a value back as written refuses the write).  The order is the
// order in which keys were first written, each with its last value: what
// the same writes one by one leave in the store.
class StagedStore final : public SettingsStore
{
public:
    explicit StagedStore(SettingsStore &store);

    bool SaveSetting(const QString &app, const QString &section, const QString &key,
                     const QString &text) override;
    bool SaveSettings(const QString &app, const QString &section,
                      const QList<std::pair<QString, QString>> &values) override;
    QString GetSetting(const QString &app, const QString &section, const QString &key,
                       const QString &defaultText) override;
    Refusal LastRefusal() const override { return m_store.LastRefusal(); }
    QString Location(const QString &app) const override { return m_store.Location(app); }
    void LimitWaits(QDeadlineTimer deadline) override { m_store.LimitWaits(deadline); }

    // Writes what is staged, one write for each application's section;
    // false, with that section as it was, when the store refused.  (The
    // wizard writes one section only, so its writes are all or nothing.)
    bool Commit();

private:
    struct Staged
    {
        QString app;
        QString section;
        QList<std::pair<QString, QString>> values;
    };
    std::pair<QString, QString> *find(const QString &app, const QString &section, const QString &key);

    SettingsStore &m_store;
    QList<Staged> m_staged;
};
