#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Backend.h"

namespace platform {

// The page in a browser: shown on the canvas "#page" (640 x 480; the page scales it), keys from
// the window's keydown events, square-wave tones through Web Audio once the first key has been
// pressed (browsers allow sound only after that; until then tones pass silently), time from
// performance.now(). Its waits give the browser its turn (Asyncify), so the page stays alive
// while the program waits. Alt+Enter toggles full screen.
//
// For tests, window.bodelab tells what the backend is doing: `sleeping` (the program waits and
// gave the browser its turn), `keysReceived` and `keysTaken` (presses the page got and the
// program has taken; `lastTakenAt` when, on performance.now()), `frames` shown and `ended`.
class WebBackend final : public Backend {
  public:
    WebBackend();
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    void pollEvents(std::vector<KeyCode>& presses) override;
    bool quitRequested() const override { return false; } // a page has no window to close
    void present(const graphics::Canvas& page) override;
    std::int64_t nowMicros() const override;
    std::int64_t sleepToNews(const PollSchedule& schedule) override;
    void queueTone(int frequencyHz, int durationTicks) override;
    int queuedTones() override;
    void silenceTones() override;
    // The page's "Messen" checkbox, which the page keeps in its local storage.
    std::optional<bool> measuringToggle() const override;

    // Offers `bytes` to the user as a download named `name`; the browser decides the rest.
    bool offerDownload(const std::string& name, std::string_view bytes);

    // The tab's title; the key bar of the page (keybar.js) offers the keys of the set.
    void setTitle(std::string_view title) override;
    void showKeyBar(const KeyBar& bar) override;

    // The program has ended: the page says so and offers to start again. Returns when the user
    // asks for that, with the keys pressed meanwhile forgotten.
    void waitForRestart();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
