#pragma once

#include <array>
#include <cstdint>

namespace graphics {

// One bitmap font: the 8 x 16 grid font and the four proportional pixel fonts share this type.
// Row bits run from bit 15 (leftmost pixel) rightwards; a glyph is at most 16 pixels wide.
struct BitmapFont {
    int height = 0; // pixel rows of every glyph
    int lastCode =
        0; // codes above this are not in the font, but for a few with a width of their own
    std::array<std::uint8_t, 256> widths{};                // advance, including the right margin
    std::array<std::array<std::uint16_t, 16>, 256> rows{}; // glyph bitmaps, `height` rows used

    // Whether text draws the code at all: a code the font lacks is skipped without advance.
    bool has(int code) const {
        return code >= 0 && code <= 255 &&
               (code <= lastCode || widths[static_cast<std::size_t>(code)] != 0);
    }

    bool pixel(int code, int x, int y) const {
        if (code < 0 || code > 255 || x < 0 || x > 15 || y < 0 || y >= height) {
            return false;
        }
        const unsigned bits = rows[static_cast<std::size_t>(code)][static_cast<std::size_t>(y)];
        return ((bits >> static_cast<unsigned>(15 - x)) & 1U) != 0U;
    }
};

} // namespace graphics
