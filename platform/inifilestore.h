#pragma once

#include "filecalls.h"
#include "settingsstore.h"

#include <functional>

// The store as the main program reads it on Linux: one INI file per
// application under the user's configuration folder
// ($XDG_CONFIG_HOME/<app>/<app>.ini), in QSettings' INI format.  Other
// programs keep their own keys in that file, so a write edits only its own
// key's line and replaces the file atomically.  A file kept as a symbolic
// link stays one: the file it points to is replaced, in its own folder.
class IniFileStore final : public SettingsStore
{
public:
    // configRoot replaces the user's configuration folder (tests use a
    // temporary one); empty means the platform's own.  whileWaiting runs
    // now and then while a write waits for another writer's lock, so that
    // the window can repaint.  calls replaces the system calls that replace
    // the file (tests hand in a file system of their own); none means the
    // system's own.
    explicit IniFileStore(QString configRoot = {}, std::function<void()> whileWaiting = {},
                          FileCalls *calls = nullptr);
    IniFileStore(const IniFileStore &) = delete;
    IniFileStore &operator=(const IniFileStore &) = delete;

    bool SaveSetting(const QString &app, const QString &section, const QString &key,
                     const QString &text) override;
    // One edit of the file for all of them, under one lock.
    bool SaveSettings(const QString &app, const QString &section,
                      const QList<std::pair<QString, QString>> &values) override;
    QString GetSetting(const QString &app, const QString &section, const QString &key,
                       const QString &defaultText) override;
    Refusal LastRefusal() const override { return m_refusal; }
    QString Location(const QString &app) const override;
    void LimitWaits(QDeadlineTimer deadline) override { m_waitLimit = deadline; }

    QString iniPath(const QString &app) const;

    // The user's configuration folder by the XDG rules: $XDG_CONFIG_HOME
    // when it is an absolute path, else ~/.config.
    static QString userConfigFolder();

    // The longest a write waits for another writer's lock before it gives up.
    static constexpr int LockWaitMilliseconds = 2000;

private:
    QString m_configRoot;
    std::function<void()> m_whileWaiting;
    QDeadlineTimer m_waitLimit{QDeadlineTimer::Forever};
    Refusal m_refusal = Refusal::None;
    FileCalls m_systemCalls;
    FileCalls &m_calls;
};
