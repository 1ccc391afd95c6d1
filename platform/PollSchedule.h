#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/Ticks.h"

namespace platform {

// The moments at which a wait of the program looks for keys: poll i (first <= i <= last) comes
// `i` steps after `originMicros`, a step being `stepMicros` or, with stepMicros 0, one timer tick
// (so that poll i of a delay is where its i-th tick begins). A backend sleeps through the polls
// that would find nothing and wakes the wait only at the first one that can find news.
struct PollSchedule {
    // No wait of the program has more polls than this; "until a key comes" ends here.
    static constexpr std::int64_t Endless = MaxClockTicks;

    std::int64_t originMicros = 0;
    std::int64_t stepMicros = 1000;
    std::int64_t first = 1;
    std::int64_t last = Endless;
    // A tone that finished is news too: the wait is for room in the tone queue.
    bool toneNews = false;

    std::int64_t at(std::int64_t poll) const {
        return originMicros + (stepMicros == 0 ? ticksToMicros(poll)
                                               : poll * std::max<std::int64_t>(stepMicros, 1));
    }

    // The first poll, from `first` on, that sees what came at `micros`: a poll sees only what
    // came before its moment. `last` when none does.
    std::int64_t firstAfter(std::int64_t micros) const { return fromIndex(countUpTo(micros) + 1); }

    // The first poll, from `first` on, whose moment is not before `micros` (a tone finished at
    // its moment counts as finished then). `last` when none is.
    std::int64_t firstFrom(std::int64_t micros) const {
        const std::int64_t n = countUpTo(micros);
        return fromIndex(at(n) == micros ? n : n + 1);
    }

  private:
    // The last poll number whose moment is at or before `micros` (may be below `first`).
    std::int64_t countUpTo(std::int64_t micros) const {
        const std::int64_t since =
            std::clamp(micros - originMicros, -ticksToMicros(Endless), ticksToMicros(Endless));
        if (stepMicros == 0) {
            return microsToTicks(since);
        }
        const std::int64_t step = std::max<std::int64_t>(stepMicros, 1);
        // Division rounding down, also for moments before the origin.
        return since >= 0 ? since / step : -((-since + step - 1) / step);
    }
    std::int64_t fromIndex(std::int64_t poll) const { return std::clamp(poll, first, last); }
};

} // namespace platform
