#pragma once

#include "platform/settingsstore.h"

#include <QString>

class OkMessageBox;

// Tells the user, once a run, that the store refused a write: where the
// choices should have gone and why they did not.  Without it the main
// program would start with none of them and nobody would know why.  Later
// refusals of the same run are not told again.
class RefusedWriteNotice
{
public:
    RefusedWriteNotice(const SettingsStore &store, OkMessageBox &messageBox);

    // After a write that the store refused to the product's values, which
    // the store keeps under the product's name.
    void Refused(const QString &productName);

    static QString Message(const QString &productName, const QString &location, SettingsStore::Refusal why);

private:
    const SettingsStore &m_store;
    OkMessageBox &m_messageBox;
    bool m_told = false;
};
