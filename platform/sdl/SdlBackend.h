#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "graphics/Palette.h"
#include "platform/Backend.h"

namespace platform {

// The backend cannot run here; what() says why in one line. `noDisplay`: there is no display
// at all (then `detail` is the window system's own reason, maybe empty), so a program may say so
// in its own words.
struct BackendUnavailable : std::runtime_error {
    explicit BackendUnavailable(const std::string& why, bool displayMissing = false,
                                std::string reason = {})
        : std::runtime_error(why), noDisplay(displayMissing), detail(std::move(reason)) {}
    bool noDisplay;
    std::string detail;
};

struct WindowSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// How the window opens.
struct WindowOptions {
    // The window's inner size, made to fit the desktop; nothing: the page at 2x where the
    // desktop has room for it, else 1x. Never below the page's size.
    std::optional<WindowSize> size;
    // Instead of a size: the page at this many times, or at the largest scale below that the
    // desktop has room for.
    std::optional<int> scale;
    bool fullScreen = false;
    // No audio device is opened; tones still take their time.
    bool mute = false;
};

// A resizable window showing the page at whole multiples (at most 8) with black bars (at any
// smaller size its middle, clipped), never larger than its display, keys from SDL (characters as
// text, so every keyboard layout types the right digits and letters), square-wave tones through
// the SDL audio queue. The window keeps two keys for itself: Alt+Enter toggles full screen (also
// where no window manager would do it), Alt+G asks for a picture of the page. Without an audio
// device it runs silently and says so once on stderr. Closing the window, destroying it from
// another program, SIGTERM, SIGINT and SIGHUP all end in quitRequested().
class SdlBackend final : public Backend {
  public:
    // Throws BackendUnavailable when no window can be opened.
    explicit SdlBackend(const WindowOptions& options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void pollEvents(std::vector<KeyCode>& presses) override;
    bool quitRequested() const override;
    void present(const graphics::Canvas& page) override;
    std::int64_t nowMicros() const override;
    std::int64_t sleepToNews(const PollSchedule& schedule) override;
    void queueTone(int frequencyHz, int durationTicks) override;
    int queuedTones() override;
    void silenceTones() override;
    int takePictureRequests() override;
    void setTitle(std::string_view title) override;

    bool fullScreen() const;
    // The scale the window opened at when one was asked for: less when the desktop had no room.
    std::optional<int> openedScale() const;
    // The window's size out of full screen, as last seen: what the next start may open with.
    WindowSize windowedSize() const;
    // Whether tones sound (a device was found); it is looked for the first time this is asked,
    // if the program has not waited or sounded before.
    bool hasSound();
    // The colour the window shows for page pixel (x, y) of the last frame; nothing before the
    // first.
    std::optional<graphics::Rgb> shownPixel(int x, int y);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
