#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

// The desktop icon at 64 x 64, as red, green, blue and alpha bytes row by row: drawn at build
// time by tools/draw_icon.cpp into a generated source file.
constexpr int WindowIconSize = 64;
constexpr std::size_t WindowIconBytes = std::size_t{WindowIconSize} * WindowIconSize * 4;
extern const std::array<std::uint8_t, WindowIconBytes> windowIconRgba;

} // namespace platform
