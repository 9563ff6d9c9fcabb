#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The settings file on a POSIX file system, read whole and replaced whole.
// A replacement goes to a temporary file beside it, is checked at every
// step and read back, and only then renamed over the file, so the file is
// at every moment either the old one or the new one, never a part.  On a
// full disk or any other error the old file stays as it was.
class StoreFile
{
public:
    explicit StoreFile(QString path);

    struct Contents
    {
        QByteArray bytes;
        unsigned permissions = 0; // of the file read; 0 when there was none
    };

    // The file's bytes, through a symbolic link; empty when there is no
    // file; nothing when it is there but cannot be read as a whole.
    std::optional<Contents> read() const;

    // Puts the bytes in place of the file, and of a symbolic link at its
    // place (the link's target stays as it was).  permissions 0 means the
    // defaults of a new file.
    bool replace(const QByteArray &bytes, unsigned permissions) const;

    // Removes the temporary files that a writer killed in mid-write left;
    // only for a caller that holds the file's lock, so none is in use.
    void removeLeftovers() const;

    // Whether the name is one of this file's temporary files.
    bool isTemporaryName(const QString &fileName) const;

private:
    QString m_path;
    QString m_folder;
    QString m_name;
};
