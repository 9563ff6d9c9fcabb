#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QString>

#include <utility>

// The per-user store of text values, addressed by application name, section
// and key.  The wizard's one way to hand its choices to the main program.
class SettingsStore
{
public:
    // Why the store refused a write, as far as it can tell.
    enum class Refusal
    {
        None,
        FolderReadOnly,   // the folder (or the whole file system) takes no new file
        FileReadOnly,     // the user may not write the file itself
        FileUnchangeable, // the file is marked append-only or immutable: not even its owner may replace it
        DiskFull,
        Locked,          // another program held the store's lock past the wait
        NotAFile,        // a FIFO, a device, a folder or a link where a file or lock should be
        TooLarge,        // the file is past what the store reads
        CannotKeepOwner, // the file's owner, group, mode or access list could not be kept
        Unreadable,      // the file is there but cannot be read
        UnsafeEdit,      // the file's text would not read back as written
        Other,
    };

    virtual ~SettingsStore() = default;

    // Creates or replaces the value.  Returns false when the store refused
    // the write; callers carry on with their next statement either way.
    virtual bool SaveSetting(const QString &app, const QString &section, const QString &key,
                             const QString &text) = 0;
    // Writes every value, in order, or none of them: on a refusal the store
    // is left as it was.  The values come out as the same writes one by one
    // would leave them.
    virtual bool SaveSettings(const QString &app, const QString &section,
                              const QList<std::pair<QString, QString>> &values) = 0;
    virtual QString GetSetting(const QString &app, const QString &section, const QString &key,
                               const QString &defaultText) = 0;

    // Why the latest write was refused; None after one that succeeded.
    virtual Refusal LastRefusal() const = 0;
    // Where the application's values live, as the user would look for them.
    virtual QString Location(const QString &app) const = 0;

    // Every wait for another writer ends by this deadline, however many
    // writes share it, until another deadline is given.
    virtual void LimitWaits(QDeadlineTimer deadline) = 0;
};
