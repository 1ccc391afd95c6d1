#pragma once

#include "shell/Program.h"

namespace shell {

// Key-trap handlers of the main menu: a text in the menu's lower panel, any key, panel cleared.
void showProgramInfo(Program& p);   // F11
void showPrintingHints(Program& p); // F12

} // namespace shell
