#pragma once

#include <array>

namespace state {

// The Wien section's five values (base units; Uges peak to peak), reset on every entry.
struct WienValues {
    float R1 = 10000.0F;
    float C1 = 1E-8F;
    float R2 = 10000.0F;
    float C2 = 1E-8F;
    float Uges = 24.0F;
};

// Per value field of the Wien screen (R1, C1, R2, C2, Uges, U2 at fo): the rightmost column the
// last text written there reached, 0 for none.
using WienFieldReach = std::array<int, 6>;

} // namespace state
