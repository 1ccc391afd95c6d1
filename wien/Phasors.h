#pragma once

#include "state/Program.h"

namespace wien {

// The two fixed phasor diagrams of the description: voltages and currents of the whole network,
// and its impedances. They do not depend on the Wien values.
void drawWienPhasors(state::Program& p);

} // namespace wien
