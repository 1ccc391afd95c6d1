#pragma once

#include "state/Program.h"

namespace wien {

// The description of the Wien network, the calculation procedure and the two formula boxes.
void drawWienDescription(state::Program& p);

} // namespace wien
