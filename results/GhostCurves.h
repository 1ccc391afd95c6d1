#pragma once

#include "state/FilterValues.h"
#include "state/Program.h"

namespace results {

// The curves of `values` dotted in `colour`: a point is plotted where its pixel lies on the even
// squares of a checkerboard, so flat and steep parts alike show every other pixel.
void drawGhostCurves(state::Program& p, state::FilterKind kind, const state::FilterValues& values,
                     int colour);

} // namespace results
