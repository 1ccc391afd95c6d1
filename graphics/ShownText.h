#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace graphics {

// Text from outside (a script line, a settings file) as a message may show it: control bytes and
// bytes that are not UTF-8 as \xNN, so nothing reaches the terminal as an escape, and at most
// `maxCharacters` characters, then "...".
std::string shownText(std::string_view text, std::size_t maxCharacters = 40);

} // namespace graphics
