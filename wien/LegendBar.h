#pragma once

#include "state/Program.h"

namespace wien {

// The bottom bar's key hints of the Wien section, up to the version text.
void drawWienLegendBar(state::Program& p);

} // namespace wien
