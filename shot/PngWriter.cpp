/*
 * Writes PNG files by two routes: writeRgbPng passes a raw RGB buffer to libpng's simplified API,
 * while writePng encodes a page in memory first, where an empty result means failure.
 */
#include "shot/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "graphics/PagePng.h"
#include "shot/NewFile.h"

namespace graphics {

bool writeRgbPng(const std::string& path, int width, int height, const unsigned char* rgb) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // A row stride of 0 tells libpng that the rows are packed without padding.
    const int ok = png_image_write_to_file(&image, path.c_str(), 0, rgb, 0, nullptr);
    png_image_free(&image);
    return ok != 0;
}

bool writePng(const Page& page, const std::string& path) {
    const std::vector<std::uint8_t> png = pagePng(page);
    return !png.empty() &&
           shell::writeNewFile(path, {reinterpret_cast<const char*>(png.data()), png.size()});
}

} // namespace graphics
