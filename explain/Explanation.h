#pragma once

#include <functional>

#include "state/FilterCase.h"
#include "state/Program.h"

namespace explain {

// The key-trap handler of F1 to F6 (the filter of the menu number of the key): draws the filter's
// explanation into the menu's lower panel, waits for a key, clears the panel and gives the
// interrupted code back its foreground colour (slot 4, the colour of the menu's prompt, when the
// menu waits). Other trapped keys stay armed meanwhile, so their screens can open over this one.
void showExplanation(state::Program& p, state::FilterKind kind);

// "zurück mit RETURN" in the bottom bar with a blinking "<┘" until a key comes; the key is
// consumed at the end of its blink cycle, then the bar's left part is cleared. With `stop`, the
// wait also ends once it says so (after any step of the cycle). True when a key ended it.
bool waitForKeyPrompt(state::Program& p, const std::function<bool()>& stop = {});

} // namespace explain
