/*
 * Sits in front of a settings store. Each write goes to the store first, and then every key in the
 * wizard's section is noted into m_answers. When ShowWizardScreen is written after the walk is
 * finished, the answers go to save, only the first time.
 */
#include "answersrecorder.h"

#include "settingskeys.h"

AnswersRecorder::AnswersRecorder(SettingsStore &store, Walk walk)
    : m_store(store)
    , m_walk(std::move(walk))
{}

void AnswersRecorder::note(const QString &section, const QString &key, const QString &text)
{
    // The answers come from the wizard's own section only; keys in any other section are passed on
    // but not noted.
    if (section != SettingsKeys::Section)
        return;
    for (std::size_t i = 0; i < AnswerKeys::CheckBoxes.size(); ++i) {
        // The settings key is the check box's own name; text that is not a number gives 0 through
        // toInt.
        if (key == StepTable::name(AnswerKeys::CheckBoxes[i].first)) {
            m_answers.checkBoxes[i] = qint16(text.toInt());
            return;
        }
    }
    if (key == SettingsKeys::AutomaticScan) {
        m_answers.automaticScan = qint16(text.toInt());
    } else if (key == SettingsKeys::Day) {
        // The day's text is the day list's index.
        m_answers.day = text.toInt();
        m_answers.scheduleGiven = true;
    } else if (key == SettingsKeys::Time) {
        // The picker's value is taken as it is at this moment, not parsed back from the text.
        m_answers.time = m_walk.picker(key);
        m_answers.scheduleGiven = true;
    } else if (key == SettingsKeys::Date) {
        m_answers.date = m_walk.picker(key);
        m_answers.scheduleGiven = true;
    } else if (key == SettingsKeys::ShowWizardScreen && !m_saved && m_walk.finished()) {
        // Saved once: a Cancel during the hand-off's wait writes this again.
        m_saved = true;
        m_walk.save(m_answers);
    }
}

bool AnswersRecorder::SaveSetting(const QString &app, const QString &section, const QString &key,
                                  const QString &text)
{
    // The choice counts whether or not the store took it: the answers are
    // what the user chose.
    const bool saved = m_store.SaveSetting(app, section, key, text);
    note(section, key, text);
    return saved;
}

bool AnswersRecorder::SaveSettings(const QString &app, const QString &section,
                                   const QList<std::pair<QString, QString>> &values)
{
    // All pairs are noted after the batch write, in order, whether or not the store took them.
    const bool saved = m_store.SaveSettings(app, section, values);
    for (const auto &[key, text] : values)
        note(section, key, text);
    return saved;
}
