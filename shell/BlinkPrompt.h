#pragma once

#include "platform/Keys.h"
#include "state/Program.h"

namespace shell {

// The main menu's prompt on the character grid: read a key (without waiting), 0.2 s, "?" at
// row 5 column 33, 0.2 s, "¿", until a key was read. Both glyphs in the current foreground
// colour, which a key-trap handler may have changed meanwhile. Returns the key.
platform::KeyCode blinkPrompt(state::Program& p);

// The pixel-font prompt of the colour menu and the exit question: read a key, "?" in the first
// slot, 0.2 s, erased, "¿" in the second slot, 0.2 s, erased, until a key was read.
// Returns the key.
platform::KeyCode blinkPixelPrompt(state::Program& p, int y, int x, int questionSlot,
                                   int invertedSlot);

} // namespace shell
