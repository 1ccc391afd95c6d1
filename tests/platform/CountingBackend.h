#pragma once

#include <cstdint>
#include <vector>

#include "platform/Backend.h"
#include "platform/PollSchedule.h"

namespace bodelab_test {

// Passes everything on to another backend and counts how often the program woke to look for
// keys: the work a wait costs, which with a virtual clock no timing can show.
class CountingBackend final : public platform::Backend {
  public:
    explicit CountingBackend(platform::Backend& inner) : inner_(inner) {}

    std::int64_t wakes() const { return wakes_; }

    void pollEvents(std::vector<platform::KeyCode>& presses) override {
        ++wakes_;
        inner_.pollEvents(presses);
    }
    bool quitRequested() const override { return inner_.quitRequested(); }
    void present(const graphics::Canvas& page) override { inner_.present(page); }
    std::int64_t nowMicros() const override { return inner_.nowMicros(); }
    std::int64_t sleepToNews(const platform::PollSchedule& schedule) override {
        return inner_.sleepToNews(schedule);
    }
    void queueTone(int frequencyHz, int durationTicks) override {
        inner_.queueTone(frequencyHz, durationTicks);
    }
    int queuedTones() override { return inner_.queuedTones(); }
    void silenceTones() override { inner_.silenceTones(); }

  private:
    platform::Backend& inner_;
    std::int64_t wakes_ = 0;
};

} // namespace bodelab_test
