#pragma once

#include <optional>
#include <string_view>

namespace platform {

// Puts events into SDL's queue as if the user had made them, for tests of the SDL backend
// (which must be alive). False when SDL refused the event.
bool pushSdlText(std::string_view utf8);
// `sdlKeyName` as SDL names keys: "F7", "Return", "Up", "Escape", ...
bool pushSdlKeyDown(std::string_view sdlKeyName, bool alt = false, bool repeat = false);
bool pushSdlKeyUp(std::string_view sdlKeyName, bool alt = false);
bool pushSdlQuit();

struct SdlWindowSize {
    int w = 0;
    int h = 0;
};
// Makes the open window w x h from outside the program, past its maximum or minimum size; false
// without a window.
bool resizeSdlWindowFromOutside(int w, int h);
std::optional<SdlWindowSize> sdlWindowSize();
std::optional<SdlWindowSize> sdlDisplaySize();

} // namespace platform
