#pragma once

#include "state/Program.h"

namespace results {

// The two-port schematic of filter kind 1 to 6 at p.placement, wires in colour slot 25 and
// terminals, dots and labels in the current foreground colour. Leaves the DRAW colour at slot 25.
void drawSchematic(state::Program& p, state::FilterKind kind);

} // namespace results
