#pragma once

#include "state/Program.h"

namespace results {

// Frame, schematic and summary, curves and marks of a filter case, in that order.
void drawResultScreen(state::Program& p, const state::FilterCase& c);

// The result screen of a filter case as its dialog settled it: frame, schematic and summary,
// curves, marks, the jingle; returns once a key has been pressed, with every waiting key
// discarded. In the measuring mode it measures instead until Enter or Escape.
void showResultScreen(state::Program& p, const state::FilterCase& c);

} // namespace results
