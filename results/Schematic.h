#pragma once

#include "state/Program.h"

namespace results {

// Where a schematic stands: its origin and the text cell of its "U1" label.
struct SchematicPlacement {
    float originX = 0, originY = 0;      // pixels
    float labelRow = 0, labelColumn = 0; // text cell
};

// The two-port schematic of filter kind 1 to 6 at `at`, wires in colour slot 25 and terminals,
// dots and labels in the current foreground colour. Leaves the DRAW colour at slot 25.
void drawSchematic(state::Program& p, state::FilterKind kind, const SchematicPlacement& at);

} // namespace results
