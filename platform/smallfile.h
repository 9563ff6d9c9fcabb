#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reads a small file that a person gave by name, such as an answers file,
// without ever waiting on it: a FIFO, a device or a folder is refused
// without being read, and so is a file past the limit.
namespace SmallFile {

struct Contents
{
    std::optional<QByteArray> bytes;
    QString problem; // what is wrong, when there are no bytes: "does not exist"
};

Contents read(const QString &path, qint64 limit);

} // namespace SmallFile
