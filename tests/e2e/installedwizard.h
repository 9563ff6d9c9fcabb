#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The wizard as a user has it installed: a copy of the program just built in
// a folder of its own, and beside it, under the main program's name, a
// stand-in shell script that notes in ran.txt how it was started.
namespace InstalledWizard {

// Copies the built wizard into the folder, made where missing, unless a copy
// is there already; the copy's path, or an empty string.
QString install(const QString &folder);

// Writes the stand-in: "#!/bin/sh" and then the body, which appends its
// notes to "$(dirname "$0")/ran.txt".
bool writeStandIn(const QString &folder, const QByteArray &body, bool runnable = true);

// The lines the stand-in noted, once it has noted anything (empty when it
// has not within the time): given a moment to finish writing.
QStringList ranLines(const QString &folder, int timeoutMs = 5000);

} // namespace InstalledWizard
