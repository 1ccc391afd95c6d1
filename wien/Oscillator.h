#pragma once

#include "state/Program.h"
#include "wien/Figure.h"

namespace wien {

// The Wien-bridge oscillator with its Wien network, the captions of the value table and the
// three voltage arrows, relative to `origin`. Leaves the foreground colour at slot 4.
void drawWienOscillator(state::Program& p, figure::Origin origin);

} // namespace wien
