#pragma once

#include "state/Program.h"

namespace results {

// Frame, schematic and summary, curves and marks, in that order.
void drawResultScreen(state::Program& p, state::FilterKind kind);

// The result screen of filter kind 1 to 6 over the values the dialog settled: frame, schematic
// and summary, curves, marks, the jingle; returns once a key has been pressed, with every waiting
// key discarded. In the measuring mode it measures instead until Enter or Escape.
void showResultScreen(state::Program& p, state::FilterKind kind);

} // namespace results
