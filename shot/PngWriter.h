#pragma once

#include <string>

#include "graphics/Page.h"

namespace graphics {

// Writes the page as a 640 x 480 PNG in the colours a screen shows (see graphics/PagePng.h);
// false if it cannot.
bool writePng(const Page& page, const std::string& path);

// Writes an RGB image of any size (for font sample sheets); `rgb` holds width * height * 3 bytes.
bool writeRgbPng(const std::string& path, int width, int height, const unsigned char* rgb);

} // namespace graphics
