#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "graphics/Canvas.h"
#include "graphics/Palette.h"

namespace png {

// The bytes of a PNG file.
using Bytes = std::vector<std::uint8_t>;

// A picture of at most 16 colours, one palette index a pixel, row by row.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::span<const graphics::Rgb> palette; // 1 to 16 colours
    std::span<const std::uint8_t> indices;  // width x height, each below palette.size()
    std::optional<int> transparentIndex;    // this palette entry shows nothing
};

// A 4-bit palette PNG, rows unfiltered and run-length deflated (made for speed). Every call with
// the same picture gives the same bytes. Empty when the picture does not hold together (sizes,
// palette, an index beyond it).
Bytes encodeIndexed(const IndexedPicture& picture);

// An 8-bit RGBA PNG, compressed as small as deflate can (made once, for the icons); `rgba` holds
// width x height x 4 bytes. Empty when the sizes disagree.
Bytes encodeRgba(int width, int height, std::span<const std::uint8_t> rgba);

// The page in the colours a screen shows it, attribute 0 in the page's background colour: what
// the render tool's shots and the window's Alt+G pictures both are.
Bytes encodePage(const graphics::Canvas& page);

} // namespace png
