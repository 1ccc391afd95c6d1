#pragma once

#include "shell/ColourSchemes.h"
#include "state/Program.h"

namespace shell {

// Start-up in the given colour scheme and the main loop over the two menu entries; returns when
// the user leaves.
void runBodelab(state::Program& p, ColourScheme startScheme = ColourScheme::WhiteBackground);

} // namespace shell
