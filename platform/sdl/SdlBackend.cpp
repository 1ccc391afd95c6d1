#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Ticks.h"
#include "platform/ToneTimeline.h"
#include "platform/sdl/HangUp.h"
#include "platform/sdl/PagePlace.h"
#include "platform/sdl/QuietStderr.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlKeyMap.h"
#include "platform/sdl/WindowFrame.h"
#include "platform/sdl/WindowIcon.h"
#include "platform/sdl/X11Window.h"

namespace platform {
namespace {

constexpr int PageW = graphics::PageWidth;
constexpr int PageH = graphics::PageHeight;
// Room the window's frame and the desktop's panels take beyond the page.
constexpr int DesktopMargin = 48;
// The longest single wait on the window system; a longer sleep is made of these.
constexpr std::int64_t LongestWaitMicros = 3'600'000'000;
// A sound device quiet for this long is closed until the next tone.
constexpr std::int64_t QuietBeforeCloseMicros = 2'000'000;
// A change to or from full screen that the window manager has not made by then is not waited for.
constexpr Uint64 LongestToggleMillis = 1000;
// Enter presses of the window system not yet matched with SDL's; more would be a miscount.
constexpr std::size_t MostEnterPressesAhead = 64;

std::string sdlError(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

// Without a display SDL falls back to drivers that show nothing; those count only when asked for
// by name (SDL_VIDEODRIVER), as the tests do.
bool showsNothing() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver == nullptr) {
        return true;
    }
    const std::string_view d(driver);
    return (d == "offscreen" || d == "dummy") && (asked == nullptr || *asked == '\0');
}

// The largest scale up to `most` the desktop has room for; 1 at least.
int fittingScale(int most) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return std::clamp(most, 1, MaxPageScale);
    }
    int scale = std::clamp(most, 1, MaxPageScale);
    while (scale > 1 &&
           (usable.w < scale * PageW + DesktopMargin || usable.h < scale * PageH + DesktopMargin)) {
        --scale;
    }
    return scale;
}

// The size asked for, within the desktop; without one, 2x where the desktop has room for it,
// else 1x. Never below the page.
WindowSize startSize(const std::optional<WindowSize>& asked) {
    SDL_Rect usable{};
    const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0;
    if (!asked) {
        const int scale = fittingScale(2);
        return WindowSize{scale * PageW, scale * PageH};
    }
    WindowSize size = *asked;
    if (known) {
        size.width = std::min(size.width, usable.w - DesktopMargin);
        size.height = std::min(size.height, usable.h - DesktopMargin);
    }
    return WindowSize{std::max(size.width, PageW), std::max(size.height, PageH)};
}

bool isEnter(SDL_Keycode key) {
    return key == SDLK_RETURN || key == SDLK_KP_ENTER;
}

bool isPictureKey(const SDL_KeyboardEvent& key) {
    return key.keysym.sym == SDLK_g && (key.keysym.mod & KMOD_ALT) != 0 &&
           (key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) == 0;
}

// The largest window worth having: the display it is on (nothing larger can be seen), or the
// page at its largest scale where the display cannot be asked.
SDL_Rect largestWindow(SDL_Window* window) {
    SDL_Rect display{};
    const int index = SDL_GetWindowDisplayIndex(window);
    if (index < 0 || SDL_GetDisplayBounds(index, &display) != 0 || display.w <= 0 ||
        display.h <= 0) {
        return SDL_Rect{0, 0, MaxPageScale * PageW, MaxPageScale * PageH};
    }
    return SDL_Rect{0, 0, std::max(display.w, PageW), std::max(display.h, PageH)};
}

} // namespace

struct SdlBackend::Impl {
    ~Impl() {
        audio.reset();
        frame.reset();
        // SDL would wait for ever to see a window that is gone unmapped: what is left of it goes
        // with the program.
        if (gone) {
            return;
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        x11.reset();
        SDL_Quit();
    }

    // A window made larger than its display (by a window manager that ignores the maximum
    // size, or a tool that resizes it) goes back to the largest size: its surface would take
    // gigabytes. True when it did; then nothing may draw until the window has its new size, since
    // asking for its surface now would make one of the huge size.
    // (Full screen is no exception: without a window manager the window is full screen only by
    // its size, which a tool can change as well.)
    bool keepWindowSize() {
        const SDL_Rect largest = largestWindow(window);
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w <= largest.w && h <= largest.h) {
            return false;
        }
        SDL_SetWindowSize(window, std::min(w, largest.w), std::min(h, largest.h));
        return true;
    }

    void handle(const SDL_Event& e, std::vector<KeyCode>& presses) {
        // Some window systems follow Alt+G with the text "g", right behind the key: not a key of
        // the program's.
        const bool afterPictureKey = std::exchange(pictureKeyJustPressed, false);
        switch (e.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_SYSWMEVENT:
            noteWindowSystemEvent(e);
            break;
        case SDL_WINDOWEVENT:
            if (gone) {
                break;
            }
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                resizedSinceToggle = true;
                if (!keepWindowSize()) {
                    // Only a size the next start may open with (one below the page's is what a
                    // tool made without a window manager).
                    int w = 0;
                    int h = 0;
                    SDL_GetWindowSize(window, &w, &h);
                    if (!fullScreen && w >= PageW && h >= PageH) {
                        windowed = WindowSize{w, h};
                    }
                    frame->refit();
                }
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                frame->expose();
            }
            break;
        case SDL_KEYUP:
            if (isEnter(e.key.keysym.sym)) {
                enterIsWindows = false;
            }
            break;
        case SDL_KEYDOWN:
            // An Enter pressed with Alt is the window's until it is let go, repeats and all, even
            // when Alt goes first or the window system loses track of Alt while the window
            // changes.
            if (isEnter(e.key.keysym.sym) && (enterCameWithAlt(e.key) || enterIsWindows)) {
                if (!enterIsWindows && e.key.repeat == 0) {
                    toggleFullScreen();
                }
                enterIsWindows = true;
            } else if (isPictureKey(e.key)) {
                pictureKeyJustPressed = true;
                pictureRequests += e.key.repeat == 0 ? 1 : 0;
            } else if (auto k = keyWithoutCharacter(e.key.keysym.sym, e.key.keysym.mod)) {
                presses.push_back(std::move(*k));
            }
            break;
        case SDL_TEXTINPUT:
            if (afterPictureKey &&
                (std::string_view(e.text.text) == "g" || std::string_view(e.text.text) == "G")) {
                break;
            }
            for (KeyCode& k : keysOfText(e.text.text)) {
                presses.push_back(std::move(k));
            }
            break;
        default:
            break;
        }
    }

    // The window system's own events, looked at as they are taken from SDL's queue (what they
    // point to lasts only until the next is taken). The window destroyed by another program ends
    // the program as a close does; true then.
    bool noteWindowSystemEvent(const SDL_Event& e) {
        if (!x11) {
            return false;
        }
        if (const auto alt = x11->enterPressWithAlt(e)) {
            // Each is taken by the press SDL makes of it; a few at most wait at a time.
            if (enterPresses.size() == MostEnterPressesAhead) {
                enterPresses.pop_front();
            }
            enterPresses.push_back(*alt);
        }
        if (x11->isDestroyedBy(e)) {
            quit = true;
            gone = true;
        }
        return gone;
    }

    // Whether an Enter press SDL reports came with Alt as far as the window system knows. SDL
    // also reports keys it finds held when the window gets the keyboard back (after a change of
    // full screen, say) with the modifiers as they are by then: such a press was never made in
    // the window, and may well have been an Alt+Enter whose Alt was let go first.
    bool enterCameWithAlt(const SDL_KeyboardEvent& key) {
        const bool sdlAlt = (key.keysym.mod & KMOD_ALT) != 0;
        if (!x11 || !x11->isX11()) {
            return sdlAlt;
        }
        if (enterPresses.empty()) {
            return true;
        }
        const bool alt = enterPresses.front();
        enterPresses.pop_front();
        return sdlAlt || alt;
    }

    // Whether the last change to or from full screen is done: the window manager shows it, or
    // the window has its new size, or it has taken too long to wait for.
    bool toggleDone() const {
        if (!toggledAt || SDL_GetTicks64() - *toggledAt >= LongestToggleMillis) {
            return true;
        }
        if (byManager) {
            const auto shown = x11->managerFullScreen();
            return !shown || *shown == fullScreen;
        }
        return resizedSinceToggle;
    }

    // Alt+Enter. One pressed while the last change is still under way is dropped: changes sent
    // faster than the window manager makes them pile up and lose count.
    void toggleFullScreen() {
        if (!gone && toggleDone()) {
            setFullScreen(!fullScreen);
        }
    }

    void setFullScreen(bool to) {
        toggledAt = SDL_GetTicks64();
        resizedSinceToggle = false;
        byManager = x11 && x11->hasFullScreenManager();
        if (x11 && x11->isX11() && !byManager) {
            coverDisplay(to);
            fullScreen = to;
        } else if (SDL_SetWindowFullscreen(window, to ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
            fullScreen = to;
        }
    }

    // Full screen without a window manager, which would otherwise do it: the window itself goes
    // borderless over the whole display, and back to where and how large it was.
    void coverDisplay(bool to) {
        if (to) {
            SDL_Rect display{};
            const int index = SDL_GetWindowDisplayIndex(window);
            if (SDL_GetDisplayBounds(index < 0 ? 0 : index, &display) != 0) {
                return;
            }
            SDL_GetWindowPosition(window, &windowedX, &windowedY);
            SDL_SetWindowBordered(window, SDL_FALSE);
            SDL_SetWindowPosition(window, display.x, display.y);
            SDL_SetWindowSize(window, display.w, display.h);
        } else {
            SDL_SetWindowSize(window, windowed.width, windowed.height);
            SDL_SetWindowPosition(window, windowedX, windowedY);
            SDL_SetWindowBordered(window, SDL_TRUE);
        }
    }

    // The sound device is opened when the program first waits or sounds, after the first frame:
    // opening it, or finding there is none, takes time the window should not wait for. Without
    // a device the program says so once and stays silent; muted, it never looks for one.
    void openAudio(std::int64_t now) {
        if (audio || soundMissing) {
            return;
        }
        if (muted) {
            soundMissing = true;
            return;
        }
        std::string whyNot;
        audio = SdlAudio::open(whyNot);
        if (!audio) {
            soundMissing = true;
            std::fprintf(stderr, "bodelab: no sound (%s); running silently\n", whyNot.c_str());
        }
        quietSince = now;
    }

    // While a device is open SDL's mixing thread wakes forty times a second, so one that has been
    // quiet for a while is closed, to be opened again for the next tone. Returns when to look
    // again, nothing when no device is open.
    std::optional<std::int64_t> closeWhenQuiet(std::int64_t now) {
        if (!audio) {
            return std::nullopt;
        }
        if (audio->pending() > 0) {
            quietSince.reset();
            return now + audio->microsToQuiet() + QuietBeforeCloseMicros;
        }
        if (!quietSince) {
            quietSince = now;
        }
        if (now - *quietSince >= QuietBeforeCloseMicros) {
            audio->markPlayedOut();
            audio.reset();
            return std::nullopt;
        }
        return *quietSince + QuietBeforeCloseMicros;
    }

    // When the oldest queued tone finishes (for a device, about when it has taken it), at least
    // a moment from now.
    std::optional<std::int64_t> nextToneEnd(std::int64_t now) {
        if (!audio) {
            const auto end = silentTones.nextEnd();
            return end ? std::optional<std::int64_t>(std::max(*end, now + 1)) : std::nullopt;
        }
        const auto left = audio->microsToNextEnd();
        return left ? std::optional<std::int64_t>(now + *left) : std::nullopt;
    }

    // Sleeps on the window system until `untilMicros`, taking in what comes for the next
    // pollEvents; with `wakeOnEvent` it returns true as soon as an event is there.
    bool sleepUntil(std::int64_t untilMicros, bool wakeOnEvent, const SdlBackend& clock) {
        if (wakeOnEvent && !held.empty()) {
            return true;
        }
        for (std::int64_t left = untilMicros - clock.nowMicros(); left > 0;
             left = untilMicros - clock.nowMicros()) {
            const auto millis = static_cast<int>((std::min(left, LongestWaitMicros) + 999) / 1000);
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, millis) == 1) {
                // The window system's own events are looked at now: what they point to lasts
                // only until SDL is asked for the next event.
                if (e.type == SDL_SYSWMEVENT) {
                    if (!noteWindowSystemEvent(e)) {
                        continue;
                    }
                } else {
                    held.push_back(e);
                }
                if (wakeOnEvent) {
                    return true;
                }
            }
        }
        return false;
    }

    std::unique_ptr<WindowFrame> frame;
    SDL_Window* window = nullptr;
    std::unique_ptr<X11Window> x11;
    bool gone = false; // destroyed from outside: nothing more goes to it
    std::unique_ptr<SdlAudio> audio;
    bool audioTried = false;   // looked for at the first wait
    bool soundMissing = false; // looked for and not found: silent from then on
    bool muted = false;
    std::optional<std::int64_t> quietSince;
    ToneTimeline silentTones; // without a device, tones still take their time
    bool quit = false;
    bool fullScreen = false;
    WindowSize windowed;
    int windowedX = SDL_WINDOWPOS_CENTERED;
    int windowedY = SDL_WINDOWPOS_CENTERED;
    std::optional<int> openedScale;
    std::optional<Uint64> toggledAt; // the last change to or from full screen
    bool byManager = false;          // made by the window manager
    bool resizedSinceToggle = false;
    bool enterIsWindows = false;   // an Enter pressed with Alt and not yet let go
    std::deque<bool> enterPresses; // Enter presses the window system sent: with Alt or not
    int pictureRequests = 0;
    bool pictureKeyJustPressed = false;
    Uint64 counterStart = SDL_GetPerformanceCounter();
    Uint64 counterFrequency = SDL_GetPerformanceFrequency();
    Uint64 lastPump = 0;
    std::deque<SDL_Event> held; // taken in while sleeping, not yet handled
};

SdlBackend::SdlBackend(const WindowOptions& options) {
    // The page goes to the window through the window system's own image transfer: SDL would
    // otherwise start an OpenGL renderer for the window surface, which costs a tenth of a second
    // at start-up and more per frame than sending the few pixels that changed. SDL's
    // environment variable SDL_FRAMEBUFFER_ACCELERATION=1 still chooses it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const bool started = [] {
        const QuietStderr quiet;
        return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }();
    if (!started) {
        const std::string detail = SDL_GetError();
        SDL_Quit();
        throw BackendUnavailable("no display to open a window on: " + detail, true, detail);
    }
    if (showsNothing()) {
        SDL_Quit();
        throw BackendUnavailable("no display to open a window on (is DISPLAY set?)", true);
    }
    impl_ = std::make_unique<Impl>();
    Impl& d = *impl_;
    if (options.scale) {
        const int scale = fittingScale(*options.scale);
        d.openedScale = scale;
        d.windowed = WindowSize{scale * PageW, scale * PageH};
    } else {
        d.windowed = startSize(options.size);
    }
    d.muted = options.mute;
    // Hidden until it is known who makes it full screen.
    d.window = SDL_CreateWindow("bodelab", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                d.windowed.width, d.windowed.height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (d.window == nullptr) {
        const std::string why = sdlError("cannot open a window");
        impl_.reset();
        throw BackendUnavailable(why);
    }
    d.x11 = std::make_unique<X11Window>(d.window);
    d.x11->setTitle("bodelab");
    showWindowIcon(d.window);
    SDL_SetWindowMinimumSize(d.window, PageW, PageH);
    const SDL_Rect largest = largestWindow(d.window);
    SDL_SetWindowMaximumSize(d.window, largest.w, largest.h);
    if (options.fullScreen) {
        d.setFullScreen(true);
        d.toggledAt.reset();
    }
    SDL_ShowWindow(d.window);
    endOnHangUp();
    if (SDL_GetWindowSurface(d.window) == nullptr) {
        const std::string why = sdlError("cannot draw into the window");
        impl_.reset();
        throw BackendUnavailable(why);
    }
    d.frame = std::make_unique<WindowFrame>(d.window);
    SDL_StartTextInput();
}

SdlBackend::~SdlBackend() = default;

void SdlBackend::pollEvents(std::vector<KeyCode>& presses) {
    Impl& d = *impl_;
    // Asking the window system costs a little; the program draws thousands of steps a second.
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now - d.lastPump >= d.counterFrequency / 1000) {
        SDL_PumpEvents();
        d.lastPump = now;
    }
    for (; !d.held.empty(); d.held.pop_front()) {
        d.handle(d.held.front(), presses);
    }
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        d.handle(e, presses);
    }
}

bool SdlBackend::quitRequested() const {
    return impl_->quit;
}

void SdlBackend::present(const graphics::Canvas& page) {
    if (impl_->gone || impl_->keepWindowSize()) {
        return; // the frame comes with the window's next change of size
    }
    impl_->frame->show(page);
}

std::int64_t SdlBackend::nowMicros() const {
    const Uint64 t = SDL_GetPerformanceCounter() - impl_->counterStart;
    const Uint64 f = impl_->counterFrequency;
    return static_cast<std::int64_t>(t / f * 1'000'000 + t % f * 1'000'000 / f);
}

std::int64_t SdlBackend::sleepToNews(const PollSchedule& schedule) {
    // Sleeping on the window system rather than the clock takes every key press in the moment it
    // comes: X input methods drop a character (an umlaut, say) whose press and release they are
    // handed in one go, as happens to a quick tap made while the program sleeps.
    Impl& d = *impl_;
    if (!d.audioTried) {
        d.audioTried = true;
        d.openAudio(nowMicros());
    }
    const std::int64_t end = schedule.at(schedule.last);
    const int tonesAtStart = schedule.toneNews ? queuedTones() : 0;
    std::int64_t poll = schedule.last;
    for (;;) {
        const std::int64_t now = nowMicros();
        if (schedule.toneNews && (tonesAtStart == 0 || queuedTones() < tonesAtStart)) {
            poll = schedule.firstFrom(now);
            break;
        }
        // About when the next tone finishes; the queue itself says whether it has.
        const auto toneEnd = schedule.toneNews ? d.nextToneEnd(now) : std::nullopt;
        std::int64_t until = end;
        if (toneEnd) {
            until = std::min(until, *toneEnd);
        }
        if (const auto look = d.closeWhenQuiet(now)) {
            until = std::min(until, *look);
        }
        if (d.sleepUntil(until, true, *this)) {
            poll = schedule.firstAfter(nowMicros());
            break;
        }
        if (nowMicros() >= end) {
            break;
        }
        // Else a tone's end or a quiet device's closing was due: looked at above.
    }
    // On to the poll's own moment; what comes meanwhile waits for it.
    d.sleepUntil(schedule.at(poll), false, *this);
    return poll;
}

void SdlBackend::queueTone(int frequencyHz, int durationTicks) {
    Impl& d = *impl_;
    d.audioTried = true;
    d.openAudio(nowMicros());
    if (d.audio) {
        d.audio->queue(frequencyHz, durationTicks);
    } else {
        d.silentTones.queue(nowMicros(), ticksToMicros(durationTicks));
    }
}

int SdlBackend::queuedTones() {
    Impl& d = *impl_;
    return d.audio ? d.audio->pending() : d.silentTones.pending(nowMicros());
}

void SdlBackend::silenceTones() {
    Impl& d = *impl_;
    if (d.audio) {
        d.audio->silence();
    }
    d.silentTones.clear();
}

int SdlBackend::takePictureRequests() {
    return std::exchange(impl_->pictureRequests, 0);
}

void SdlBackend::setTitle(std::string_view title) {
    if (impl_->gone) {
        return;
    }
    const std::string text(title);
    if (impl_->x11->isX11()) {
        SDL_SetWindowTitle(impl_->window, asciiTitle(text).c_str());
        impl_->x11->setTitle(text);
    } else {
        SDL_SetWindowTitle(impl_->window, text.c_str());
    }
}

bool SdlBackend::fullScreen() const {
    return impl_->fullScreen;
}

std::optional<int> SdlBackend::openedScale() const {
    return impl_->openedScale;
}

WindowSize SdlBackend::windowedSize() const {
    return impl_->windowed;
}

bool SdlBackend::hasSound() {
    Impl& d = *impl_;
    d.audioTried = true;
    d.openAudio(nowMicros());
    return !d.soundMissing;
}

std::optional<graphics::Rgb> SdlBackend::shownPixel(int x, int y) {
    return impl_->frame->shownPixel(x, y);
}

} // namespace platform
