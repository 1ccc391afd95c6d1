#pragma once

#include "state/Program.h"

namespace shell {

// The colour selection over the menu's text panel; one key, then the whole menu anew.
state::MenuEntry showColourMenu(state::Program& p);

} // namespace shell
