#pragma once

#include <vector>

#include "state/Program.h"
#include "wien/Figure.h"

namespace wien {

// The two fixed phasor diagrams of the description: voltages and currents of the whole network,
// and its impedances. They do not depend on the Wien values.
[[nodiscard]] std::vector<figure::MacroFault> drawWienPhasors(state::Program& p);

} // namespace wien
