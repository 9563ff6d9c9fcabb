#pragma once

#include "settingsstore.h"

// The store as the main program reads it: on Windows the registry branch that
// the classic SaveSetting uses, elsewhere one INI file per application under
// the user's configuration folder ($XDG_CONFIG_HOME/<app>/<app>.ini), in
// QSettings' INI format.  Other programs keep their own keys in that file, so
// a write edits only its own key's line and replaces the file atomically.
class QSettingsStore final : public SettingsStore
{
public:
    // configRoot replaces the user's configuration folder (tests use a
    // temporary one); empty means the platform's own.
    explicit QSettingsStore(QString configRoot = {});

    bool SaveSetting(const QString &app, const QString &section, const QString &key,
                     const QString &text) override;
    QString GetSetting(const QString &app, const QString &section, const QString &key,
                       const QString &defaultText) override;

    QString iniPath(const QString &app) const;

    // The longest a write waits for another writer's lock before it gives up.
    static constexpr int LockWaitMilliseconds = 2000;
    // A lock file this old whose flock nobody holds belongs to a writer that
    // is gone, even when the file does not say who it was (QLockFile holds
    // an flock as long as it holds the lock, so a live holder is never
    // taken for a dead one).
    static constexpr int StaleLockMilliseconds = 1000;

private:
    static constexpr int LockPollMilliseconds = 10;

    QString m_configRoot;
};
