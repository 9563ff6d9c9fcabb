#pragma once

#include "settingsstore.h"

#include <QByteArray>
#include <QString>

#include <optional>

class FileCalls;

// The settings file on a POSIX file system, read whole and replaced whole.
// A replacement goes to a temporary file beside it, is checked at every
// step and read back, and only then renamed over the file, so the file is
// at every moment either the old one or the new one, never a part.  On a
// full disk or any other error the old file stays as it was.
class StoreFile
{
public:
    // The file at exactly this path, never through a symbolic link (see
    // StoreLink), replaced by way of calls.
    StoreFile(QString path, FileCalls &calls);

    // The largest file read: a settings file is a few kilobytes, and a
    // larger one would hold the window for as long as it takes to edit.
    static constexpr qint64 MaxBytes = 16 * 1024 * 1024;

    struct Contents
    {
        QByteArray bytes;
        bool exists = false; // false: there was no file, and a new one gets a new file's defaults
        // Of the file read, for its replacement.
        unsigned permissions = 0;
        unsigned owner = 0;
        unsigned group = 0;
        QByteArray accessList; // the POSIX access ACL as the file system keeps it; empty for none
    };

    // The file's bytes; empty when there is no file; nothing when it is
    // there but cannot be read as a whole, or is not a regular file (a
    // symbolic link included; refusal() says why).  Never blocks on a FIFO
    // or a device and never reads one.
    std::optional<Contents> read();

    // Puts the bytes in place of the file, with the owner, group, mode and
    // access list of the file that was read, or a new file's mode where
    // there was none.  Refused when the user may not write that file, or
    // when they cannot be kept.  Once the new file is in place the write
    // has succeeded, whatever the folder's flush to the disk says after.
    bool replace(const QByteArray &bytes, const Contents &was);

    // Why the latest read or replace failed.
    SettingsStore::Refusal refusal() const { return m_refusal; }

    // Removes the temporary files that a writer killed in mid-write left;
    // only for a caller that holds the file's lock, so none is in use.
    void removeLeftovers() const;

    // Whether the name is one of this file's temporary files.
    bool isTemporaryName(const QString &fileName) const;

    // What a call failed on: making a new file in the folder, or changing
    // the file that is there.
    enum class Place
    {
        Folder,
        File,
    };

    // Why a call failed with this errno, as far as the errno tells; an
    // errno that says nothing a user could act on gives Refusal::Other.
    static SettingsStore::Refusal refusalFor(int error, Place place);

private:
    QString m_path;
    FileCalls &m_calls;
    QString m_folder;
    QString m_name;
    SettingsStore::Refusal m_refusal = SettingsStore::Refusal::None;
};
