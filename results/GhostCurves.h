#pragma once

#include "state/FilterCase.h"
#include "state/Program.h"

namespace results {

// The curves of a case dotted in `colour`: a point is plotted where its pixel lies on the even
// squares of a checkerboard, so flat and steep parts alike show every other pixel.
void drawGhostCurves(state::Program& p, const state::FilterCase& c, int colour);

} // namespace results
