#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Keys.h"

namespace platform {

// What a page's keydown event says about the key: its `key` text and the modifiers held.
struct DomKey {
    std::string_view key; // "a", "ä", "Enter", "F5", "ArrowUp", "Dead", ...
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
};

// The key code a keydown event means to the program, as the window backend reports the same key:
// characters in code page 437 (umlauts and ß included), Enter, Backspace, Escape, Tab, F1-F12, the
// cursor keys and the keys around them, whatever modifiers are held. Nothing for keys the program
// has no code for, characters the code page lacks, and browser shortcuts (a character with Ctrl
// or Meta, but not AltGr).
std::optional<KeyCode> keyOfDomEvent(const DomKey& event);

// The keydown `key` text that keyOfDomEvent takes for the key code: what a button of the page
// sends to press that key as a keyboard would. Nothing for a code no key makes.
std::optional<std::string> domKeyOf(std::string_view code);

// Alt+Enter: full screen on and off, as in the window; the program never sees it.
bool isFullScreenToggle(const DomKey& event);

} // namespace platform
