#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace graphics {

// Every float-to-int conversion goes through here: C++ leaves out-of-range conversions undefined,
// and the program's values come from what the user types.
inline constexpr double SaneCoordinateLimit = 1.0e7;

// Nearest integer, halves to even; nothing for NaN, infinities and magnitudes beyond `limit`.
inline std::optional<int> roundHalfEven(double value, double limit = SaneCoordinateLimit) {
    if (!std::isfinite(value) || std::fabs(value) > limit) {
        return std::nullopt;
    }
    const double r = std::nearbyint(value); // default rounding mode: to nearest, ties to even
    return static_cast<int>(r);
}

// `toWhole` applied to `value` clamped into [lo, hi]; NaN gives `lo`. Clamping first keeps the
// conversion inside int's range.
template <typename ToWhole>
int convertClamped(double value, int lo, int hi, ToWhole toWhole) {
    if (std::isnan(value) || value <= lo) {
        return lo;
    }
    if (value >= hi) {
        return hi;
    }
    return static_cast<int>(toWhole(value));
}

// Rounded half to even and clamped into [lo, hi]; NaN gives `lo`.
inline int roundHalfEvenClamped(double value, int lo, int hi) {
    return convertClamped(value, lo, hi, [](double v) { return std::nearbyint(v); });
}

// Rounds down (INT), clamped into [lo, hi]; NaN gives `lo`.
inline int floorClamped(double value, int lo, int hi) {
    return convertClamped(value, lo, hi, [](double v) { return std::floor(v); });
}

// Truncates toward zero (FIX), clamped into [lo, hi]; NaN gives `lo`.
inline int truncClamped(double value, int lo, int hi) {
    return convertClamped(value, lo, hi, [](double v) { return std::trunc(v); });
}

// Rounds down into a 64-bit count (a clock reading), clamped into [lo, hi]; NaN gives `lo`.
inline std::int64_t floorClamped64(double value, std::int64_t lo, std::int64_t hi) {
    if (std::isnan(value) || value <= static_cast<double>(lo)) {
        return lo;
    }
    if (value >= static_cast<double>(hi)) {
        return hi;
    }
    return static_cast<std::int64_t>(std::floor(value));
}

} // namespace graphics
