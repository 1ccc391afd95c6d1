#pragma once

#include <vector>

#include "state/Program.h"
#include "wien/Figure.h"

namespace wien {

// The Wien-bridge oscillator with its Wien network, the captions of the value table and the
// three voltage arrows, relative to the placement's origin. Leaves the foreground colour at
// slot 4.
[[nodiscard]] std::vector<figure::MacroFault> drawWienOscillator(state::Program& p);

} // namespace wien
