#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/Keys.h"

namespace platform {

// A key without a character (Enter, Backspace, Escape, Tab, F1-F12, cursor keys and the keys
// around them) as the PC reports it; nothing for keys that arrive as text or mean nothing here.
std::optional<KeyCode> keyWithoutCharacter(SDL_Keycode key, Uint16 modifiers);

// The code page 437 key of each character of an SDL text event; characters the code page lacks
// are left out.
std::vector<KeyCode> keysOfText(const char* utf8);

} // namespace platform
