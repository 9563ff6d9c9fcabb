/*
 * Keeps writes in memory, grouped by application and section, until Commit hands each group to the
 * wrapped store's SaveSettings. A key written again updates its staged entry in place, so every
 * group keeps its keys in first-written order, each with its last value. Reads look at the staged
 * values first and otherwise ask the wrapped store.
 */
#include "stagedstore.h"

#include <algorithm>

StagedStore::StagedStore(SettingsStore &store)
    : m_store(store)
{}

std::pair<QString, QString> *StagedStore::find(const QString &app, const QString &section, const QString &key)
{
    for (Staged &staged : m_staged) {
        if (staged.app != app || staged.section != section)
            continue;
        for (auto &value : staged.values) {
            if (value.first == key)
                return &value;
        }
    }
    return nullptr;
}

bool StagedStore::SaveSetting(const QString &app, const QString &section, const QString &key,
                              const QString &text)
{
    // A key already staged keeps its place and takes the new text: writing A, B, then A again
    // stages A followed by B, with A's last text.
    if (auto *value = find(app, section, key)) {
        value->second = text;
        return true;
    }
    auto group = std::find_if(m_staged.begin(), m_staged.end(), [&](const Staged &staged) {
        return staged.app == app && staged.section == section;
    });
    if (group == m_staged.end())
        group = m_staged.insert(m_staged.end(), Staged{app, section, {}});
    group->values.append({key, text});
    // Staging never refuses, so this always returns true.
    return true;
}

bool StagedStore::SaveSettings(const QString &app, const QString &section,
                               const QList<std::pair<QString, QString>> &values)
{
    for (const auto &[key, text] : values)
        SaveSetting(app, section, key, text);
    return true;
}

QString StagedStore::GetSetting(const QString &app, const QString &section, const QString &key,
                                const QString &defaultText)
{
    if (const auto *value = find(app, section, key))
        return value->second;
    return m_store.GetSetting(app, section, key, defaultText);
}

bool StagedStore::Commit()
{
    for (const Staged &staged : std::as_const(m_staged)) {
        // Commit stops at the first refused group and keeps everything staged, so groups handed
        // over earlier stay written and a later Commit sends them all again.
        if (!m_store.SaveSettings(staged.app, staged.section, staged.values))
            return false;
    }
    // Cleared only after every group was accepted.
    m_staged.clear();
    return true;
}
