#pragma once

#include "state/Program.h"

namespace filters {

// Each returns with every value settled for the result screen, or throws Abandon.
void runRcDialog(state::Program& p, state::FilterKind kind);
void runRlDialog(state::Program& p, state::FilterKind kind);
void runLcDialog(state::Program& p, state::FilterKind kind);

// Refuses fg above 100 kHz with two lines, then abandons.
void checkFrequencyLimit(state::Program& p);
// "Recht so j/n": "n" abandons, any other key continues.
void confirmValues(state::Program& p);

} // namespace filters
