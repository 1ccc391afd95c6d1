/*
 * Walks the text one decoded character at a time, copying printable UTF-8 unchanged and writing
 * control characters and undecodable bytes as escapes, until the text or the character budget runs
 * out.
 */
#include "graphics/ShownText.h"

#include <array>
#include <cstdio>

#include "graphics/Cp437.h"

namespace graphics {

std::string shownText(std::string_view text, std::size_t maxCharacters) {
    std::string out;
    std::size_t shown = 0;
    while (!text.empty()) {
        // Tested only while text remains, so a text of exactly maxCharacters gets no dots.
        if (shown == maxCharacters) {
            return out + "...";
        }
        const auto c = decodeUtf8(text);
        const bool control = c && (c->codePoint < 0x20 || c->codePoint == 0x7F ||
                                   (c->codePoint >= 0x80 && c->codePoint < 0xA0));
        if (c && !control) {
            out += text.substr(0, c->length);
            text.remove_prefix(c->length);
        } else {
            std::array<char, 5> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\x%02X",
                          static_cast<unsigned>(static_cast<unsigned char>(text.front())));
            out += escaped.data();
            // One byte goes at a time: U+0085 (C2 85) becomes \xC2\x85 and counts as two.
            text.remove_prefix(1);
        }
        ++shown;
    }
    return out;
}

} // namespace graphics
