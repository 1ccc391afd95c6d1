#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>

#include "platform/Ticks.h"
#include "platform/ToneTimeline.h"
#include "platform/sdl/PagePlace.h"
#include "platform/sdl/QuietStderr.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlKeyMap.h"

namespace platform {
namespace {

constexpr int PageW = graphics::PageWidth;
constexpr int PageH = graphics::PageHeight;
// Room the window's frame and the desktop's panels take beyond the page.
constexpr int DesktopMargin = 48;
// The longest single wait on the window system; a sleep is made of these.
constexpr std::int64_t LongestWaitMicros = 1'000'000;

std::string sdlError(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

Uint32 argb(graphics::Rgb c) {
    return 0xFF000000U | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b};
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

// 2x where the desktop has room for it, else 1x.
int startScale() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w >= 2 * PageW + DesktopMargin &&
        usable.h >= 2 * PageH + DesktopMargin) {
        return 2;
    }
    return 1;
}

// The largest window worth having: the display it is on (nothing larger can be seen), or eight
// times the page where the display cannot be asked.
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
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_Quit();
    }

    SDL_Rect place() const {
        int w = 0;
        int h = 0;
        if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
            SDL_GetWindowSize(window, &w, &h);
        }
        const PagePlace p = pagePlace(w, h);
        return SDL_Rect{p.x, p.y, p.scale * PageW, p.scale * PageH};
    }

    void showFrame() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect where = place();
        SDL_RenderCopy(renderer, texture, nullptr, &where);
    }

    // A window made larger than the display (a window manager that ignores the maximum size, a
    // tool that resizes it) goes back to the largest size: its pixels would cost gigabytes and
    // every frame would fill them.
    // True when it did: then nothing is drawn until the window has its new size, since drawing
    // into the huge one would make the renderer allocate it.
    bool keepWindowSize() {
        if (fullScreen) {
            return false;
        }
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
        switch (e.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && keepWindowSize()) {
                break;
            }
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                showFrame();
                SDL_RenderPresent(renderer);
            }
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT) != 0) {
                if (e.key.repeat == 0) {
                    toggleFullScreen();
                }
            } else if (auto k = keyWithoutCharacter(e.key.keysym.sym, e.key.keysym.mod)) {
                presses.push_back(std::move(*k));
            }
            break;
        case SDL_TEXTINPUT:
            for (KeyCode& k : keysOfText(e.text.text)) {
                presses.push_back(std::move(k));
            }
            break;
        default:
            break;
        }
    }

    void toggleFullScreen() {
        const bool to = !fullScreen;
        if (SDL_SetWindowFullscreen(window, to ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
            fullScreen = to;
        }
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    std::unique_ptr<SdlAudio> audio;
    ToneTimeline silentTones; // without a device, tones still take their time
    bool quit = false;
    bool fullScreen = false;
    Uint64 counterStart = SDL_GetPerformanceCounter();
    Uint64 counterFrequency = SDL_GetPerformanceFrequency();
    Uint64 lastPump = 0;
    std::deque<SDL_Event> held; // taken in while sleeping, not yet handled
};

SdlBackend::SdlBackend() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    const bool started = [] {
        const QuietStderr quiet;
        return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }();
    if (!started) {
        const std::string why = sdlError("no display to open a window on");
        SDL_Quit();
        throw BackendUnavailable(why);
    }
    if (showsNothing()) {
        SDL_Quit();
        throw BackendUnavailable("no display to open a window on (is DISPLAY set?)");
    }
    impl_ = std::make_unique<Impl>();
    Impl& d = *impl_;
    const int scale = startScale();
    d.window = SDL_CreateWindow("bodelab", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                PageW * scale, PageH * scale, SDL_WINDOW_RESIZABLE);
    if (d.window == nullptr) {
        const std::string why = sdlError("cannot open a window");
        impl_.reset();
        throw BackendUnavailable(why);
    }
    SDL_SetWindowMinimumSize(d.window, PageW, PageH);
    const SDL_Rect largest = largestWindow(d.window);
    SDL_SetWindowMaximumSize(d.window, largest.w, largest.h);
    d.renderer = SDL_CreateRenderer(d.window, -1, 0);
    if (d.renderer == nullptr) {
        d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (d.renderer != nullptr) {
        d.texture = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, PageW, PageH);
    }
    if (d.renderer == nullptr || d.texture == nullptr) {
        const std::string why = sdlError("cannot draw into the window");
        impl_.reset();
        throw BackendUnavailable(why);
    }
    SDL_StartTextInput();

    // A black page until the program's first frame.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(d.texture, nullptr, &pixels, &pitch) == 0) {
        for (int y = 0; y < PageH; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
            std::fill(row, row + PageW, 0xFF000000U);
        }
        SDL_UnlockTexture(d.texture);
    }
    d.showFrame();
    SDL_RenderPresent(d.renderer);

    std::string whyNot;
    d.audio = SdlAudio::open(whyNot);
    if (!d.audio) {
        std::fprintf(stderr, "bodelab: no sound (%s); running silently\n", whyNot.c_str());
    }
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

void SdlBackend::present(const graphics::Page& page) {
    Impl& d = *impl_;
    std::array<Uint32, 16> colours{};
    for (int a = 0; a < 16; ++a) {
        colours[static_cast<std::size_t>(a)] = argb(graphics::shownColour(a, page.backgroundEga()));
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(d.texture, nullptr, &pixels, &pitch) != 0) {
        return;
    }
    const auto& attributes = page.attributes();
    for (int y = 0; y < PageH; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
        const std::uint8_t* source = attributes.data() + y * PageW;
        for (int x = 0; x < PageW; ++x) {
            row[x] = colours[source[x] & 15U];
        }
    }
    SDL_UnlockTexture(d.texture);
    // A resize that came after the last look at the window is seen before drawing into it.
    SDL_PumpEvents();
    if (d.keepWindowSize()) {
        return;
    }
    d.showFrame();
    SDL_RenderPresent(d.renderer);
}

std::int64_t SdlBackend::nowMicros() const {
    const Uint64 t = SDL_GetPerformanceCounter() - impl_->counterStart;
    const Uint64 f = impl_->counterFrequency;
    return static_cast<std::int64_t>(t / f * 1'000'000 + t % f * 1'000'000 / f);
}

void SdlBackend::sleepMicros(std::int64_t micros) {
    // Sleeping on the window system rather than the clock takes every key press in the moment it
    // comes: X input methods drop a character (an umlaut, say) whose press and release they are
    // handed in one go, as happens to a quick tap made while the program sleeps a timer tick.
    Impl& d = *impl_;
    const std::int64_t end = nowMicros() + micros;
    for (std::int64_t left = micros; left > 0; left = end - nowMicros()) {
        const auto millis = static_cast<int>((std::min(left, LongestWaitMicros) + 999) / 1000);
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, millis) == 1) {
            d.held.push_back(e);
        }
    }
}

void SdlBackend::queueTone(int frequencyHz, int durationTicks) {
    Impl& d = *impl_;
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

bool SdlBackend::fullScreen() const {
    return impl_->fullScreen;
}

bool SdlBackend::hasSound() const {
    return impl_->audio != nullptr;
}

std::optional<graphics::Rgb> SdlBackend::shownPixel(int x, int y) {
    Impl& d = *impl_;
    if (x < 0 || y < 0 || x >= PageW || y >= PageH) {
        return std::nullopt;
    }
    // Draw the frame again and read it before it is shown: after a present the back buffer's
    // contents are undefined.
    d.showFrame();
    const SDL_Rect page = d.place();
    const int scale = page.w / PageW;
    SDL_Rect where{page.x + x * scale, page.y + y * scale, 1, 1};
    Uint32 pixel = 0;
    if (SDL_RenderReadPixels(d.renderer, &where, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) {
        return std::nullopt;
    }
    return graphics::Rgb{static_cast<std::uint8_t>(pixel >> 16),
                         static_cast<std::uint8_t>(pixel >> 8), static_cast<std::uint8_t>(pixel)};
}

} // namespace platform
