#pragma once

#include "shell/Program.h"

namespace shell {

// The menu's blinking prompt and the dispatch of the key it reads.
MenuEntry runMenuPrompt(Program& p);

} // namespace shell
