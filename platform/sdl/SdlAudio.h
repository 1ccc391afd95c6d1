#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Square-wave tones queued to an SDL audio device.
class SdlAudio {
  public:
    // Nothing when there is no audio device; `whyNot` then says why.
    static std::unique_ptr<SdlAudio> open(std::string& whyNot);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void queue(int frequencyHz, int durationTicks);
    int pending();
    // About how long until the oldest tone not finished is taken by the device; nothing when
    // none is queued.
    std::optional<std::int64_t> microsToNextEnd();
    // About how long until the device has taken every sample queued.
    std::int64_t microsToQuiet();
    void silence();
    // Everything queued has long left the speaker: closing need not wait for it.
    void markPlayedOut() { playedOut_ = true; }

  private:
    SdlAudio(SDL_AudioDeviceID device, int rate, int bufferSamples)
        : device_(device), rate_(rate), bufferSamples_(bufferSamples) {}

    SDL_AudioDeviceID device_;
    int rate_;
    int bufferSamples_;
    std::uint64_t queuedSamples_ = 0;    // every sample handed to SDL since opening
    std::deque<std::uint64_t> toneEnds_; // per tone not finished: where it ends, in samples
    double phase_ = 0.0;                 // carried over so that one tone runs into the next
    std::vector<std::int16_t> samples_;
    bool playedOut_ = false;
};

} // namespace platform
