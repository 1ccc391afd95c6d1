#pragma once

#include <string_view>

#include "circuits/CutoffScan.h"
#include "state/Program.h"

namespace filters {

// Row 12 of the LC value table, where Rv is typed.
inline constexpr int RvRow = 12;
inline constexpr std::string_view RvTableRow = "  Rv =         Ω   k = kΩ             ";

// Resonance and ideal Rv, the Rv entry with its damping question, the -3 dB scan of the case's
// kind (low-pass or high-pass) and the U1 entry: leaves R, fres, fg with its place and U1 in the
// case and returns the drive of the typed U1. Throws Abandon when C and L give no usable
// resonance or U1 is 0.
circuits::Drive chooseDampingResistor(state::Program& p, state::FilterCase& c);

} // namespace filters
