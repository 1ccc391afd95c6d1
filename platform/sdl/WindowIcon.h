#pragma once

struct SDL_Window;

namespace platform {

// Gives the window the program's icon (_NET_WM_ICON on X11), for window managers that do not
// find it through the desktop entry. A window system that takes no icon keeps its own.
void showWindowIcon(SDL_Window* window);

} // namespace platform
