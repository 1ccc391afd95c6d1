#pragma once

#include "state/Program.h"

namespace results {

// The result screen of a filter case as its dialog settled it: frame, schematic and summary,
// curves, marks, the jingle; returns once a key has been pressed, with every waiting key
// discarded.
void showResultScreen(state::Program& p, const state::FilterCase& c);

} // namespace results
