#pragma once

#include "state/Program.h"

namespace shell {

// Start-up and the main loop over the two menu entries; returns when the user leaves.
void runBodelab(state::Program& p);

} // namespace shell
