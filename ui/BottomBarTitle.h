#pragma once

#include "state/Program.h"

namespace ui {

// The maker line of the bottom bar up to x = 553, for screens that painted over it (the Wien
// section's legend); the version text beyond stays.
void drawBottomBarTitle(state::Program& p);

} // namespace ui
