#pragma once

#include <cstdint>
#include <vector>

#include "graphics/Page.h"

namespace graphics {

// The page as the bytes of a PNG file: 640 x 480, one palette index of 4 bits a pixel (the
// attribute), the palette being the colours a screen shows, attribute 0 in the background colour.
// Made for speed (no row filter, run-length deflate); the same page always gives the same bytes.
std::vector<std::uint8_t> pagePng(const Page& page);

} // namespace graphics
