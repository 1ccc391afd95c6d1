#pragma once

#include <string_view>

namespace graphics {

// How far drawText moves the pen over a text in a pixel font (font 31, 32, 34 or 35) and mode:
// every glyph's pixels lie within it. 0 for any other font number.
int textAdvance(int font, int mode, std::string_view utf8);

} // namespace graphics
