#pragma once

#include "state/Program.h"

namespace filters {

// Resonance and ideal Rv, the Rv entry with its damping question, the -3 dB scan of filter kind
// 5 (low-pass) or 6 (high-pass) and the U1 entry. Throws Abandon when C and L give no usable
// resonance or U1 is 0.
void chooseDampingResistor(state::Program& p, state::FilterKind kind);

} // namespace filters
