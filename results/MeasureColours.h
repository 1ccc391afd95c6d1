#pragma once

#include "state/Program.h"

namespace results {

// The measuring mode's own colours, chosen from the result screen's background so that they
// stand apart in every colour scheme: the cursor red (light red on a dark background), which no
// curve or mark of any scheme uses; the ghost of the settled curves grey, the grey nearer the
// background (light grey on white, dark grey on black or light grey) so it looks faded; the
// readout's values in the frame colour, the cursor's frequency in the cursor colour.
struct MeasureColours {
    int cursor = 4;
    int ghost = 7;
    int readout = 8;
};
MeasureColours measureColours(const state::Program& p);

} // namespace results
