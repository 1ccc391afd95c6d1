#pragma once

#include "state/Program.h"

namespace shell {

// Installs the main menu's key-trap handlers and switches their trapping on. The one place
// that says which screen each trapped key opens over the menu.
void armMenuKeyTraps(state::Program& p);

} // namespace shell
