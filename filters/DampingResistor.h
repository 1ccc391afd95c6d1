#pragma once

#include <string_view>

#include "state/Program.h"

namespace filters {

// Row 12 of the LC value table, where Rv is typed.
inline constexpr int RvRow = 12;
inline constexpr std::string_view RvTableRow = "  Rv =         Ω   k = kΩ             ";

// Resonance and ideal Rv, the Rv entry with its damping question, the -3 dB scan of filter kind
// 5 (low-pass) or 6 (high-pass) and the U1 entry. Throws Abandon when C and L give no usable
// resonance or U1 is 0.
void chooseDampingResistor(state::Program& p, state::FilterKind kind);

} // namespace filters
