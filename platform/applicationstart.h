#pragma once

#include <QApplication>

#include <functional>
#include <memory>

// Creates the application object.  Without a display to show its window
// on, or with a platform plugin that is missing or cannot start, Qt's
// platform set-up would abort the process; the wizard instead says so in
// one line and exits with status 1.
namespace ApplicationStart {

// The status for both: no display, or no display platform that starts.
inline constexpr int NoDisplayPlatformExitCode = 1;

std::unique_ptr<QApplication> create(int &argc, char **argv);

// Where the line that ends the start goes as well as standard error.
void alsoWriteLineTo(std::function<void(const QString &line)> write);

// How that line's reason (a text of the context "ApplicationStart") is put
// into the user's language.  Asked only when the start fails, before any
// application object exists; without it the line is in English.
void translateLinesBy(std::function<QString(const char *reason)> translate);

} // namespace ApplicationStart
