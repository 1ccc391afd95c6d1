#pragma once

#include "state/Program.h"

namespace ui {

// One point of a computed curve at (x, y), rounded half to even, in `colour`; a point that is
// not finite or does not land on the page is left out, so a curve may run off the diagram.
void plotPoint(state::Program& p, float x, float y, int colour);

} // namespace ui
