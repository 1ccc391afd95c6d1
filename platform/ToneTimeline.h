#pragma once

#include <cstdint>
#include <deque>
#include <optional>

namespace platform {

// A tone queue that plays on a clock instead of a speaker: when each queued tone will have
// finished. For backends without sound, so that a full queue still makes the program wait.
class ToneTimeline {
  public:
    // A tone of `durationMicros` that starts when the ones queued before it have finished;
    // returns when that is.
    std::int64_t queue(std::int64_t nowMicros, std::int64_t durationMicros);
    // Tones not finished at `nowMicros`.
    int pending(std::int64_t nowMicros);
    // When the oldest tone not yet counted as finished ends; nothing when none is queued.
    std::optional<std::int64_t> nextEnd() const {
        return ends_.empty() ? std::nullopt : std::optional<std::int64_t>(ends_.front());
    }
    void clear() { ends_.clear(); }

  private:
    std::deque<std::int64_t> ends_;
};

} // namespace platform
