#pragma once

#include "shell/Program.h"

namespace shell {

// The colour selection over the menu's text panel; one key, then the whole menu anew.
MenuEntry showColourMenu(Program& p);

} // namespace shell
