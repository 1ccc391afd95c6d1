#pragma once

#include <string>
#include <string_view>

#include "state/Program.h"

namespace ui {

inline constexpr std::string_view ProgramName = "bodelab";

// "bodelab" for the menu, "bodelab – RC-Tiefpass" while a section is open.
std::string windowTitle(std::string_view screen);

// Titles the window after the screen that opens; an empty name is the menu.
void showWindowTitle(state::Program& p, std::string_view screen = {});

} // namespace ui
