#pragma once

#include "state/Program.h"

namespace shell {

// Clears the page, draws the whole menu and continues as resumeMainMenu.
state::MenuEntry showMainMenu(state::Program& p);
// Re-arms the menu's key traps, redraws the icons and the empty text panel below the header
// (which stays as it is on the page), runs the prompt and dispatches the key. Returns the entry
// the chosen section hands back, or Leave.
state::MenuEntry resumeMainMenu(state::Program& p);

} // namespace shell
