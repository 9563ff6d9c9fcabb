#pragma once

#include "settingsstore.h"

#include <QDeadlineTimer>
#include <QLockFile>
#include <QString>

#include <functional>

// The lock that QSettings takes to write the same file (the file's name with
// ".lock"), so that no writer, ours or another program's, loses another's
// change between its read and its write.  Held from a successful take()
// until the object goes.
class StoreLock
{
public:
    // A lock file this old whose flock nobody holds belongs to a writer that
    // is gone, even when the file does not say who it was (QLockFile holds
    // an flock as long as it holds the lock, so a live holder is never
    // taken for a dead one).
    static constexpr int StaleLockMilliseconds = 1000;

    explicit StoreLock(const QString &filePath);

    // Takes the lock, waiting for another holder until the deadline and
    // running whileWaiting now and then meanwhile.  Refusal::None once held.
    SettingsStore::Refusal take(QDeadlineTimer deadline, const std::function<void()> &whileWaiting);

private:
    static constexpr int PollMilliseconds = 10;

    SettingsStore::Refusal whyNotTaken() const;

    QString m_path;
    QLockFile m_lock;
};
