#pragma once

#include <QString>

// The hint line below the welcome page's icons.  Its texts are written with
// a one-space indent; the indent is layout, so the translations leave it out
// and it is put back here.
namespace HintLine {

// The resting text, shown whenever the pointer is on no button or icon.
inline constexpr const char *Welcome = QT_TRANSLATE_NOOP("HintLine", "Click On NEXT to begin the Wizard ...");

// A text of the "HintLine" context in the user's language, indented.
QString text(const char *sourceText);

} // namespace HintLine
