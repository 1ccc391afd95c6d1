#pragma once

#include <array>

namespace state {

// Per value field of the Wien screen (R1, C1, R2, C2, Uges, U2 at fo): the rightmost column the
// last text written there reached, 0 for none.
using WienFieldReach = std::array<int, 6>;

} // namespace state
