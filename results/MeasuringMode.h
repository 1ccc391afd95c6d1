#pragma once

#include "state/Program.h"

namespace results {

// The result screen's measuring mode, over the screen just drawn for the dialog's values: a
// cursor on both diagrams with a readout, tuning one value at a time against a ghost of the
// settled curves, the curves as CSV. Returns on Enter or Escape, with the program's filter
// values as the dialog settled them.
void runMeasuringMode(state::Program& p, state::FilterKind kind);

} // namespace results
