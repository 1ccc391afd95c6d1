#pragma once

#include <optional>
#include <string_view>

namespace app {

// The whole text as a decimal integer from `least` to `most`: no sign, blank, exponent or
// trailing character; nothing otherwise.
std::optional<int> boundedInt(std::string_view text, int least, int most);

} // namespace app
