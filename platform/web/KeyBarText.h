#pragma once

#include <string>

#include "platform/KeyBar.h"

namespace platform {

// The key set as the page's key bar reads it, in JSON: {"name": ..., "buttons": [{"label",
// "caption", "key" (the keydown key text that presses it), "area": [left, top, right, bottom] or
// null}]}. A button whose key no keyboard makes is left out.
std::string keyBarJson(const KeyBar& bar);

} // namespace platform
