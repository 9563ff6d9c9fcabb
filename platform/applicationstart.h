#pragma once

#include <QApplication>

#include <memory>

// Creates the application object.  Without a display to show its window
// on, Qt's platform set-up would abort the process; the wizard instead says
// in one line that no display was found and exits with status 1.
namespace ApplicationStart {

inline constexpr int NoDisplayExitCode = 1;

std::unique_ptr<QApplication> create(int &argc, char **argv);

} // namespace ApplicationStart
