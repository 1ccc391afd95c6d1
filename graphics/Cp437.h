#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace graphics {

// The program's texts are UTF-8 in the source; the page draws code page 437 glyphs.
// Bytes below 32 are taken as the glyph of that code (the program writes glyphs 7, 13, 14, 24-26
// that way). Nothing for a character the code page lacks or for malformed UTF-8.
std::optional<std::string> toCp437(std::string_view utf8);

// For drawing: like toCp437, but a byte that is not well-formed UTF-8 is taken as the code itself
// (a raw key code echoed by mistake draws its glyph rather than stopping the program). A
// well-formed character without a code throws std::invalid_argument: program texts must all map.
std::string cp437OrThrow(std::string_view utf8);

// One character at the start of a UTF-8 text.
struct Utf8Character {
    char32_t codePoint = 0;
    std::size_t length = 0; // bytes
};
// The well-formed character `text` begins with; nothing for a stray or missing continuation
// byte, a longer spelling than needed, a surrogate or a code point beyond U+10FFFF.
std::optional<Utf8Character> decodeUtf8(std::string_view text);

// Which Unicode character each code shows (0 and 255 blank; 1-31 and 127 their glyphs).
const std::array<char32_t, 256>& cp437Table();

// The code page 437 bytes back to UTF-8 (codes 1-31 and 127 as their graphical forms).
std::string cp437ToUtf8(std::string_view cp437);

} // namespace graphics
