#include "platform/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/QuietStderr.h"

#include "platform/Ticks.h"

namespace platform {
namespace {

constexpr int WantedRate = 44100;
// A square wave is loud: about an eighth of full scale is a modest volume.
constexpr std::int16_t Amplitude = 4000;
// Above this a tone is silence: the program has no tone that high, and it would only alias.
constexpr int HighestAudibleHz = 20000;

} // namespace

std::unique_ptr<SdlAudio> SdlAudio::open(std::string& whyNot) {
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = WantedRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        // Shutting down takes up to a tenth of a second (SDL's device watcher wakes ten times a
        // second and is waited for), but a subsystem left up would keep waking the program.
        whyNot = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlAudio>(new SdlAudio(device, have.freq, have.samples));
}

SdlAudio::~SdlAudio() {
    if (queuedSamples_ > 0 && !playedOut_) {
        // What the device has taken from the queue still has to leave the speaker.
        SDL_Delay(static_cast<Uint32>(1000 * bufferSamples_ / rate_ + 20));
    }
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::queue(int frequencyHz, int durationTicks) {
    const auto count = static_cast<std::size_t>(
        std::llround(static_cast<double>(durationTicks) / TicksPerSecond * rate_));
    samples_.assign(count, 0);
    if (frequencyHz <= HighestAudibleHz) {
        const double step = static_cast<double>(frequencyHz) / rate_;
        for (std::int16_t& s : samples_) {
            s = phase_ < 0.5 ? Amplitude : static_cast<std::int16_t>(-Amplitude);
            phase_ += step;
            phase_ -= std::floor(phase_);
        }
    }
    SDL_QueueAudio(device_, samples_.data(), static_cast<Uint32>(count * sizeof(std::int16_t)));
    queuedSamples_ += count;
    toneEnds_.push_back(queuedSamples_);
}

std::optional<std::int64_t> SdlAudio::microsToNextEnd() {
    if (pending() == 0) {
        return std::nullopt;
    }
    const std::uint64_t waiting = SDL_GetQueuedAudioSize(device_) / sizeof(std::int16_t);
    const std::uint64_t taken = queuedSamples_ > waiting ? queuedSamples_ - waiting : 0;
    // The device goes on taking samples meanwhile: the tone may have ended since pending().
    const std::uint64_t left = toneEnds_.front() > taken ? toneEnds_.front() - taken : 0;
    // The device takes its samples a buffer at a time; it cannot be sooner than the next one.
    const std::uint64_t samples =
        std::max<std::uint64_t>(left, static_cast<std::uint64_t>(bufferSamples_) / 4);
    return static_cast<std::int64_t>(samples * 1'000'000 / static_cast<std::uint64_t>(rate_));
}

std::int64_t SdlAudio::microsToQuiet() {
    const std::uint64_t waiting = SDL_GetQueuedAudioSize(device_) / sizeof(std::int16_t);
    return static_cast<std::int64_t>(waiting * 1'000'000 / static_cast<std::uint64_t>(rate_));
}

int SdlAudio::pending() {
    const std::uint64_t waiting = SDL_GetQueuedAudioSize(device_) / sizeof(std::int16_t);
    const std::uint64_t taken = queuedSamples_ > waiting ? queuedSamples_ - waiting : 0;
    while (!toneEnds_.empty() && toneEnds_.front() <= taken) {
        toneEnds_.pop_front();
    }
    return static_cast<int>(toneEnds_.size());
}

void SdlAudio::silence() {
    SDL_ClearQueuedAudio(device_);
    toneEnds_.clear();
}

} // namespace platform
