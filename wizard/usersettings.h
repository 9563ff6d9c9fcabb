#pragma once

#include "refusedwritenotice.h"

#include <QString>

class Host;
class OkMessageBox;
class SettingsStore;

// The wizard's section of the settings store, under the product name.
class UserSettings
{
public:
    // The longest that the writes of one page change wait, together, for
    // another program that holds the store.
    static constexpr int PageChangeWaitMilliseconds = 2000;

    UserSettings(SettingsStore &store, const Host &host, OkMessageBox &messageBox);

    // A refused write lets the wizard go on with its next statement; the
    // first of a run is told to the user, who would otherwise think the
    // choices saved.
    void Save(const QString &key, const QString &text);
    QString Get(const QString &key, const QString &defaultText);

    // At the start of each page change (Next, Back, Cancel): the writes
    // that follow share one bounded wait.
    void BeginPageChange();

private:
    SettingsStore &m_store;
    const Host &m_host;
    RefusedWriteNotice m_notice;
};
