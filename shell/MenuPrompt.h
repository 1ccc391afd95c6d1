#pragma once

#include "state/Program.h"

namespace shell {

// The menu's blinking prompt and the dispatch of the key it reads.
state::MenuEntry runMenuPrompt(state::Program& p);

} // namespace shell
