#pragma once

// What the window system lets a program do with its own top-level windows.
namespace WindowSystem {

// True where the window system alone places top-level windows and ignores a
// program's own moves and window shapes (a Wayland compositor): there a
// window is kept above its owner only as the owner's transient child, is
// dragged by the compositor, and shows its shape only through transparent
// pixels.  False on X11 and Windows.
bool placesWindowsItself();

} // namespace WindowSystem
