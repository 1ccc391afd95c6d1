#pragma once

#include "shell/Program.h"

namespace shell {

// Start-up and the main loop over the two menu entries; returns when the user leaves.
void runBodelab(Program& p);

} // namespace shell
