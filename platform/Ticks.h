#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

// The PC timer: 18.2065 ticks a second. Delays and tone durations count in these ticks.
inline constexpr double TicksPerSecond = 18.2065;

// Beyond this the clock arithmetic below could overflow; no wait of the program comes near it.
inline constexpr std::int64_t MaxClockTicks = std::int64_t{1} << 40;

// Where tick `ticks` begins on a microsecond clock that starts at tick 0.
inline std::int64_t ticksToMicros(std::int64_t ticks) {
    const std::int64_t t = std::clamp(ticks, -MaxClockTicks, MaxClockTicks);
    return static_cast<std::int64_t>(std::llround(static_cast<double>(t) * 1.0e6 / TicksPerSecond));
}

// The tick that is running at `micros`: the last one that began at or before it.
inline std::int64_t microsToTicks(std::int64_t micros) {
    const double estimate = std::floor(static_cast<double>(micros) * TicksPerSecond / 1.0e6);
    auto n = static_cast<std::int64_t>(std::clamp(estimate, static_cast<double>(-MaxClockTicks),
                                                  static_cast<double>(MaxClockTicks)));
    // The estimate can sit one off where ticksToMicros rounded; settle it against that.
    while (n < MaxClockTicks && ticksToMicros(n + 1) <= micros) {
        ++n;
    }
    while (n > -MaxClockTicks && ticksToMicros(n) > micros) {
        --n;
    }
    return n;
}

} // namespace platform
