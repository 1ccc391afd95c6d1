#pragma once

#include "graphics/BitmapFont.h"

namespace graphics {

// Baked at build time from Debian's free fonts (tools/bake_fonts.cpp); read-only data.
const BitmapFont& gridFont();            // 8 x 16 cells of the character grid, code page 437
const BitmapFont* pixelFont(int number); // fonts 31, 32, 34 and 35; nullptr for any other number

} // namespace graphics
