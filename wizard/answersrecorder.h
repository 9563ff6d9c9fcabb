#pragma once

#include "answers.h"
#include "platform/settingsstore.h"

#include <functional>
#include <optional>

// Stands between the wizard and its settings store and notes, from each
// write the walk makes, the choice it records: a check box's state, the
// scan, the day, and the pickers' own values (not their regional text,
// which may not give them back).  When the walk is finished by Next on the
// last page, the answers are handed to save once; a walk ended by Cancel or
// by closing the window saves nothing, since its store holds only part of
// the choices.  Every call goes on to the store unchanged.
class AnswersRecorder final : public SettingsStore
{
public:
    struct Walk
    {
        // The value of the picker whose settings key ("Time" or "Date") is
        // being written, at that moment.
        std::function<std::optional<PickerValue>(const QString &settingsKey)> picker;
        // Whether the walk has passed its last page.
        std::function<bool()> finished;
        std::function<void(const Answers &)> save;
    };

    AnswersRecorder(SettingsStore &store, Walk walk);

    bool SaveSetting(const QString &app, const QString &section, const QString &key,
                     const QString &text) override;
    bool SaveSettings(const QString &app, const QString &section,
                      const QList<std::pair<QString, QString>> &values) override;
    QString GetSetting(const QString &app, const QString &section, const QString &key,
                       const QString &defaultText) override
    {
        return m_store.GetSetting(app, section, key, defaultText);
    }
    Refusal LastRefusal() const override { return m_store.LastRefusal(); }
    QString Location(const QString &app) const override { return m_store.Location(app); }
    void LimitWaits(QDeadlineTimer deadline) override { m_store.LimitWaits(deadline); }

    const Answers &answers() const { return m_answers; }

private:
    void note(const QString &section, const QString &key, const QString &text);

    SettingsStore &m_store;
    Walk m_walk;
    Answers m_answers;
    bool m_saved = false;
};
