#pragma once

#include "state/Program.h"

namespace filters {

// Each fills in the case of its kind (c.kind), starting from the texts and values it holds, and
// returns with every value settled for the result screen, or throws Abandon.
void runRcDialog(state::Program& p, state::FilterCase& c);
void runRlDialog(state::Program& p, state::FilterCase& c);
void runLcDialog(state::Program& p, state::FilterCase& c);

// Refuses fg above 100 kHz with two lines, then abandons.
void checkFrequencyLimit(state::Program& p, float fg);
// "Recht so j/n": "n" abandons, any other key continues.
void confirmValues(state::Program& p);

} // namespace filters
