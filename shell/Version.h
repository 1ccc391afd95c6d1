#pragma once

#include <string_view>

namespace shell {

// The program's version as the bottom bar shows it (after glyph 14, a circled C in font 31).
inline constexpr std::string_view VersionName = "Tolv 03/06";

} // namespace shell
