#pragma once

namespace state {

// Set by each caller of drawSchematic right before the call.
struct SchematicPlacement {
    float originX = 0, originY = 0;      // pixels
    float labelRow = 0, labelColumn = 0; // text cell of the "U1" label
};

} // namespace state
