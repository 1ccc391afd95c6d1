/*
 * Fills in SDL events by hand and pushes them into SDL's queue, and resizes or measures the window
 * through SDL's own calls. Key presses and releases go through one helper that builds the event;
 * the window functions share one that finds the window by its number. A push counts as done only
 * when SDL_PushEvent returns 1, so an event dropped by a filter (0) and an error (negative) both
 * give false.
 */
#include "tests/platform/SdlEventInjection.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace platform {

bool pushSdlText(std::string_view utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds its text in a fixed array; one byte stays free for the zero that ends it,
    // and text beyond that is cut by bytes, not by characters.
    const std::size_t n = std::min(utf8.size(), sizeof e.text.text - 1);
    std::copy_n(utf8.data(), n, e.text.text);
    return SDL_PushEvent(&e) == 1;
}

namespace {

bool pushSdlKey(std::string_view sdlKeyName, bool down, bool alt, bool repeat) {
    // SDL wants a zero-terminated name, which a string_view does not promise, hence the copy. An
    // unknown name pushes nothing.
    const SDL_Keycode key = SDL_GetKeyFromName(std::string(sdlKeyName).c_str());
    if (key == SDLK_UNKNOWN) {
        return false;
    }
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    e.key.keysym.mod = alt ? KMOD_LALT : KMOD_NONE;
    return SDL_PushEvent(&e) == 1;
}

} // namespace

bool pushSdlKeyDown(std::string_view sdlKeyName, bool alt, bool repeat) {
    return pushSdlKey(sdlKeyName, true, alt, repeat);
}

bool pushSdlKeyUp(std::string_view sdlKeyName, bool alt) {
    return pushSdlKey(sdlKeyName, false, alt, false);
}

namespace {

// The backend's window: the one window a test has open.
SDL_Window* openWindow() {
    // SDL numbers windows from 1, and one opened after others were closed may have a higher
    // number, so 1 alone is not enough.
    for (Uint32 id = 1; id < 10'000; ++id) {
        if (SDL_Window* w = SDL_GetWindowFromID(id)) {
            return w;
        }
    }
    return nullptr;
}

} // namespace

bool resizeSdlWindowFromOutside(int w, int h) {
    SDL_Window* window = openWindow();
    if (window == nullptr) {
        return false;
    }
    // As a window manager that ignores the program's maximum or minimum size would, or a tool
    // where there is no window manager.
    SDL_SetWindowMaximumSize(window, std::max(w, 1), std::max(h, 1));
    // Both limits move before the size does, since SDL clamps a requested size to them. SDL takes
    // no limit below 1.
    SDL_SetWindowMinimumSize(window, 1, 1);
    SDL_SetWindowSize(window, w, h);
    return true;
}

std::optional<SdlWindowSize> sdlWindowSize() {
    SDL_Window* window = openWindow();
    if (window == nullptr) {
        return std::nullopt;
    }
    SdlWindowSize size;
    SDL_GetWindowSize(window, &size.w, &size.h);
    return size;
}

std::optional<SdlWindowSize> sdlDisplaySize() {
    SDL_Rect r{};
    if (SDL_GetDisplayBounds(0, &r) != 0) {
        return std::nullopt;
    }
    return SdlWindowSize{r.w, r.h};
}

bool pushSdlQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return SDL_PushEvent(&e) == 1;
}

} // namespace platform
