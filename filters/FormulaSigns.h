#pragma once

#include <string_view>

namespace filters {

// Root signs of the dialogs' formulas: a short stroke down, the long one up, the bar.
inline constexpr std::string_view ImpedanceRootSign = "BM100,404TA280R9TA70R16TA0R66";  // RC, RL
inline constexpr std::string_view ResonanceRootSign = "BM75,359TA280R9TA70R16TA0R22";   // LC fres
inline constexpr std::string_view LcImpedanceRootSign = "BM49,404TA280R9TA70R16TA0R80"; // LC Z

} // namespace filters
