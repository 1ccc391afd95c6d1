/*
 * Converts the text to code page 437 and sums width plus mode over the codes up to the font's
 * last.
 */
#include "graphics/TextWidth.h"

#include "graphics/Cp437.h"
#include "graphics/Fonts.h"

namespace graphics {

int textWidth(int font, int mode, std::string_view utf8) {
    const BitmapFont* f = pixelFont(font);
    if (f == nullptr) {
        return 0;
    }
    int width = 0;
    for (const char ch : cp437OrThrow(utf8)) {
        // A signed char would turn codes from 128 up into negative indexes.
        const auto code = static_cast<unsigned char>(ch);
        if (code <= f->lastCode) {
            width += f->widths[code] + mode;
        }
    }
    return width;
}

} // namespace graphics
