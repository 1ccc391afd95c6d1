#pragma once

#include <string_view>

namespace graphics {

// How far drawText's pen moves over this UTF-8 text in pixel font 31, 32, 34 or 35 with `mode`
// extra pixels a glyph: the glyphs' widths, codes the font lacks skipped. 0 for another font.
// Throws what cp437OrThrow throws for text without a code page 437 form.
int textWidth(int font, int mode, std::string_view utf8);

} // namespace graphics
