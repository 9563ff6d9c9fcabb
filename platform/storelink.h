#pragma once

#include "settingsstore.h"

#include <QString>

// A settings file kept as a symbolic link (into a dotfiles folder, say)
// stays a link: the store reads and replaces the file at the link's end, in
// that file's own folder, with the same checks as any other.
class StoreLink
{
public:
    // As many links in a row as the kernel follows; more is taken for a loop.
    static constexpr int MaxLinks = 40;

    struct Target
    {
        QString path; // the file to read and replace: the path itself where it is no link
        SettingsStore::Refusal refusal = SettingsStore::Refusal::None;
    };

    // Follows the links at path, a relative one from the folder the link is
    // in, to the regular file at their end.  Refused for a link that leads
    // nowhere, a loop, a link to anything but a regular file, and a link of
    // another user's (other than root's): a program run as root with a
    // user's configuration folder never writes where that user points it.
    static Target resolve(const QString &path);
};
