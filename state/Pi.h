#pragma once

namespace state {

inline constexpr float PI = 3.1415927F;

} // namespace state
