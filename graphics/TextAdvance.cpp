/*
 * Adds up width plus mode for each code page 437 character the pixel font has.
 */
#include "graphics/TextAdvance.h"

#include "graphics/Cp437.h"
#include "graphics/Fonts.h"

namespace graphics {

int textAdvance(int font, int mode, std::string_view utf8) {
    const BitmapFont* f = pixelFont(font);
    if (f == nullptr) {
        return 0;
    }
    int advance = 0;
    for (const char ch : cp437OrThrow(utf8)) {
        const auto code = static_cast<unsigned char>(ch);
        if (f->has(code)) {
            // Mode also follows the last glyph: widths 5 and 6 with mode 1 give 13.
            advance += f->widths[code] + mode;
        }
    }
    return advance;
}

} // namespace graphics
