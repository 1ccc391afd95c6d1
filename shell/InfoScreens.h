#pragma once

#include "state/Program.h"

namespace shell {

// Key-trap handlers of the main menu: a text in the menu's lower panel, any key, panel cleared.
void showProgramInfo(state::Program& p);   // F11
void showPrintingHints(state::Program& p); // F12

} // namespace shell
