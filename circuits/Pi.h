#pragma once

namespace circuits {

// The program's single-precision π; displayed results depend on computing with exactly this.
inline constexpr float PI = 3.1415927F;

} // namespace circuits
