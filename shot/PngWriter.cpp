#include "shot/PngWriter.h"

#include <png.h>

#include <cstring>
#include <vector>

#include "graphics/Palette.h"

namespace graphics {

bool writeRgbPng(const std::string& path, int width, int height, const unsigned char* rgb) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    const int ok = png_image_write_to_file(&image, path.c_str(), 0, rgb, 0, nullptr);
    png_image_free(&image);
    return ok != 0;
}

bool writePng(const Page& page, const std::string& path) {
    std::vector<unsigned char> rgb(static_cast<std::size_t>(PageWidth * PageHeight * 3));
    const auto& pixels = page.attributes();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const Rgb c = shownColour(pixels[i], page.backgroundEga());
        rgb[3 * i] = c.r;
        rgb[3 * i + 1] = c.g;
        rgb[3 * i + 2] = c.b;
    }
    return writeRgbPng(path, PageWidth, PageHeight, rgb.data());
}

} // namespace graphics
