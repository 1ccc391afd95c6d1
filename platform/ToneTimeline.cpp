/*
 * Keeps the end moments of the tones in rising order, so finished ones are found by looking at the
 * front alone.
 */
#include "platform/ToneTimeline.h"

#include <algorithm>

namespace platform {

std::int64_t ToneTimeline::queue(std::int64_t nowMicros, std::int64_t durationMicros) {
    const std::int64_t start = ends_.empty() ? nowMicros : std::max(nowMicros, ends_.back());
    // A negative duration counts as zero; otherwise an end could fall before the one ahead of it.
    ends_.push_back(start + std::max<std::int64_t>(durationMicros, 0));
    return start;
}

int ToneTimeline::pending(std::int64_t nowMicros) {
    while (!ends_.empty() && ends_.front() <= nowMicros) {
        ends_.pop_front();
    }
    return static_cast<int>(ends_.size());
}

} // namespace platform
