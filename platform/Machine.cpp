#include "platform/Machine.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <exception>
#include <span>
#include <vector>

#include "graphics/SafeRound.h"
#include "platform/Backend.h"
#include "platform/KeyTraps.h"
#include "platform/Ticks.h"

namespace platform {
namespace {

// A poll that finds no key gives this much time away before the next one: a wait for a key
// looks once a millisecond. The backend sleeps through the looks that would find nothing.
constexpr std::int64_t PollMicros = 1000;
// Frames while the program draws: about 60 a second.
constexpr std::int64_t FrameMicros = 16667;
// No wait or tone of the program is longer; typed values must not make one endless.
constexpr int MaxDelayTicks = 65535;
constexpr int MaxToneTicks = 65535;
constexpr double MaxDrainSeconds = 3600.0;

struct Tone {
    int frequencyHz;
    int durationTicks;
};
// A picture saved: E5, G5, C6, quick and rising. Not saved: one long low tone.
constexpr Tone PictureSavedTones[] = {{659, 2}, {784, 2}, {1046, 3}};
constexpr Tone PictureFailedTones[] = {{220, 9}};

} // namespace

struct Machine::State {
    State(Backend& b, graphics::Canvas& p) : backend(b), page(p), originMicros(b.nowMicros()) {}

    // Takes the backend's new presses: trapped keys become pending events, the others go into
    // the keyboard buffer.
    void takePresses() {
        incoming.clear();
        backend.pollEvents(incoming);
        for (const KeyCode& k : incoming) {
            ++presses;
            const auto trap = trapKeyOf(k);
            if (trap && traps.press(*trap)) {
                continue;
            }
            if (buffer.size() < static_cast<std::size_t>(KeyBufferCapacity)) {
                buffer.push_back(k);
            }
        }
    }

    void present() {
        backend.present(page);
        page.clearChangedArea();
        lastFrameMicros = backend.nowMicros();
        drawnSinceFrame = false;
    }

    void presentIfDrawn(bool waiting) {
        if (!drawnSinceFrame) {
            return;
        }
        if (waiting || backend.nowMicros() - lastFrameMicros >= FrameMicros) {
            present();
        }
    }

    // The page is shown first, so the picture is exactly what the user sees. Tones that do not
    // fit into the queue are left out rather than waited for: this runs inside a check point.
    void savePictures() {
        for (int n = backend.takePictureRequests(); n > 0; --n) {
            if (!pictureSaver) {
                continue;
            }
            if (drawnSinceFrame) {
                present();
            }
            confirmSaving(pictureSaver(page));
        }
    }

    void confirmSaving(bool saved) {
        for (const Tone& t : saved ? std::span<const Tone>(PictureSavedTones)
                                   : std::span<const Tone>(PictureFailedTones)) {
            if (backend.queuedTones() < ToneQueueCapacity) {
                backend.queueTone(t.frequencyHz, t.durationTicks);
            }
        }
    }

    // One check point. `waiting`: a step of a wait loop rather than the step after a primitive.
    // Shutdown leaves only from waits: the step after a primitive may run inside a destructor
    // (a DRAW string's end), where an exception would end the program on the spot.
    void step(bool waiting) {
        takePresses();
        savePictures();
        presentIfDrawn(waiting);
        if (std::uncaught_exceptions() > 0) {
            return;
        }
        if (backend.quitRequested()) {
            if (waiting) {
                throw Shutdown{};
            }
            return;
        }
        traps.runPending();
    }

    // One poll's worth of time given away, whatever comes meanwhile.
    void yieldPoll() { backend.sleepToNews(PollSchedule{backend.nowMicros(), PollMicros, 1, 1}); }

    // Polls once a millisecond until `done` holds after a check point, as a loop of readKey
    // calls would, sleeping through the polls that would find nothing.
    template <typename Done>
    void pollUntil(Done done) {
        for (;;) {
            step(true);
            if (done()) {
                return;
            }
            // The next look comes a poll after this one ended, also when a handler took time.
            backend.sleepToNews(PollSchedule{backend.nowMicros(), PollMicros});
        }
    }

    KeyCode takeKey() {
        KeyCode k = std::move(buffer.front());
        buffer.pop_front();
        return k;
    }

    Backend& backend;
    graphics::Canvas& page;
    KeyTraps traps;
    std::deque<KeyCode> buffer;
    std::vector<KeyCode> incoming;
    std::uint64_t presses = 0; // every press, trapped or not: what waitKeyPress waits for
    std::int64_t originMicros;
    std::int64_t lastFrameMicros = 0;
    bool drawnSinceFrame = true;
    PictureSaver pictureSaver;
    FileSaver fileSaver;
    std::string title;
    KeyBar keyBar;
};

Machine::Machine(Backend& backend, graphics::Canvas& page)
    : state_(std::make_unique<State>(backend, page)) {}

Machine::~Machine() = default;

KeyCode Machine::readKey() {
    State& s = *state_;
    s.step(true);
    if (!s.buffer.empty()) {
        return s.takeKey();
    }
    s.yieldPoll();
    return {};
}

bool Machine::keyAvailable() {
    State& s = *state_;
    s.step(true);
    if (!s.buffer.empty()) {
        return true;
    }
    s.yieldPoll();
    return false;
}

KeyCode Machine::waitKey() {
    State& s = *state_;
    s.pollUntil([&s] { return !s.buffer.empty(); });
    return s.takeKey();
}

void Machine::waitKeyAvailable() {
    State& s = *state_;
    s.pollUntil([&s] { return !s.buffer.empty(); });
}

void Machine::waitKeyPress() {
    State& s = *state_;
    // Presses made before the call are taken in (and their handlers run) before counting starts.
    s.step(true);
    const std::uint64_t before = s.presses;
    for (;;) {
        s.backend.sleepToNews(PollSchedule{s.backend.nowMicros(), PollMicros});
        s.step(true);
        if (s.presses != before) {
            return;
        }
    }
}

void Machine::delay(double seconds) {
    State& s = *state_;
    const int ticks = graphics::roundHalfEvenClamped(seconds * TicksPerSecond, 0, MaxDelayTicks);
    if (ticks == 0) {
        return;
    }
    s.presentIfDrawn(true);
    // Ticks count from the start of the delay: time a handler takes inside it is not added.
    const PollSchedule tickPolls{s.backend.nowMicros(), 0, 1, ticks};
    for (std::int64_t i = 1; i <= ticks; ++i) {
        PollSchedule rest = tickPolls;
        rest.first = i;
        i = s.backend.sleepToNews(rest);
        s.step(true);
    }
}

void Machine::sound(double frequencyHz, int durationTicks) {
    State& s = *state_;
    if (durationTicks <= 0) {
        return;
    }
    // Below the speaker's range the tone is raised rather than dropped, so a signal keeps its
    // rhythm; NaN counts as the lowest tone.
    const int hz = graphics::roundHalfEvenClamped(frequencyHz, MinToneHz, MaxToneHz);
    const int ticks = std::min(durationTicks, MaxToneTicks);
    // The queue is looked at before each check point of the wait.
    if (s.backend.queuedTones() >= ToneQueueCapacity) {
        for (;;) {
            s.step(true);
            PollSchedule polls{s.backend.nowMicros(), PollMicros};
            polls.toneNews = true;
            s.backend.sleepToNews(polls);
            if (s.backend.queuedTones() < ToneQueueCapacity) {
                break;
            }
        }
    }
    s.backend.queueTone(hz, ticks);
}

void Machine::drainTones(double maxSeconds) {
    State& s = *state_;
    const double limitSeconds =
        std::isnan(maxSeconds) ? 0.0 : std::clamp(maxSeconds, 0.0, MaxDrainSeconds);
    const auto limitMicros = static_cast<std::int64_t>(std::llround(limitSeconds * 1.0e6));
    s.presentIfDrawn(true);
    // No check point here: this runs as the program ends, also after Shutdown. The window is
    // still looked after while the last tones play.
    PollSchedule polls{s.backend.nowMicros(), PollMicros, 1, limitMicros / PollMicros};
    polls.toneNews = true;
    while (polls.first <= polls.last && s.backend.queuedTones() > 0) {
        s.takePresses();
        polls.first = s.backend.sleepToNews(polls) + 1;
    }
    s.backend.silenceTones();
}

void Machine::setKeyHandler(TrapKey key, std::function<void()> handler) {
    state_->traps.setHandler(key, std::move(handler));
}

void Machine::enableKeyTrap(TrapKey key) {
    state_->traps.enable(key);
}

void Machine::disableKeyTrap(TrapKey key) {
    state_->traps.disable(key);
}

void Machine::disarmKeyTraps() {
    state_->traps.disarm();
}

KeyTraps::Table Machine::keyTrapTable() const {
    return state_->traps.table();
}

void Machine::restoreKeyTraps(const KeyTraps::Table& table) {
    state_->traps.restore(table);
}

void Machine::checkPoint() {
    state_->drawnSinceFrame = true;
    try {
        state_->step(false);
    } catch (const Shutdown&) {
        // A handler's wait saw the window closed. The interrupted code goes on to its next wait,
        // which throws again: the request to quit stays.
    }
}

void Machine::setPictureSaver(PictureSaver saver) {
    state_->pictureSaver = std::move(saver);
}

std::optional<bool> Machine::measuringToggle() const {
    return state_->backend.measuringToggle();
}

void Machine::setFileSaver(FileSaver saver) {
    state_->fileSaver = std::move(saver);
}

bool Machine::saveFile(std::string_view extension, std::string_view bytes) {
    State& s = *state_;
    const bool saved = s.fileSaver && s.fileSaver(extension, bytes);
    s.confirmSaving(saved);
    return saved;
}

void Machine::setTitle(std::string_view title) {
    State& s = *state_;
    if (title != s.title) {
        s.title = std::string(title);
        s.backend.setTitle(title);
    }
}

void Machine::showKeyBar(const KeyBar& bar) {
    State& s = *state_;
    if (bar.name != s.keyBar.name) {
        s.keyBar = bar;
        s.backend.showKeyBar(bar);
    }
}

KeyBar Machine::keyBar() const {
    return state_->keyBar;
}

std::int64_t Machine::timerTicks() const {
    return microsToTicks(state_->backend.nowMicros() - state_->originMicros);
}

} // namespace platform
