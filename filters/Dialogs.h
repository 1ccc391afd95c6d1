#pragma once

#include "shell/Program.h"

namespace filters {

// Each returns with every value settled for the result screen, or throws Abandon.
void runRcDialog(shell::Program& p, int kind);
void runRlDialog(shell::Program& p, int kind);
void runLcDialog(shell::Program& p, int kind);

// Refuses fg above 100 kHz with two lines, then abandons.
void checkFrequencyLimit(shell::Program& p);
// "Recht so j/n": "n" abandons, any other key continues.
void confirmValues(shell::Program& p);

} // namespace filters
