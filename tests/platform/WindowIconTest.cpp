#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/WindowIconPixels.h"

namespace platform {
namespace {

struct Icon {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)) *
                     4];
    }
};

// The desktop icon the build drew, as the desktop reads it (libpng, not our encoder).
Icon desktopIcon(int size) {
    const std::string path = std::string(BODELAB_BINARY_DIR) + "/icons/" + std::to_string(size) +
                             "x" + std::to_string(size) + "/bodelab.png";
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Icon icon;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        ADD_FAILURE() << "cannot read " << path;
        return icon;
    }
    image.format = PNG_FORMAT_RGBA;
    icon.width = static_cast<int>(image.width);
    icon.height = static_cast<int>(image.height);
    icon.rgba.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, icon.rgba.data(), 0, nullptr) == 0) {
        ADD_FAILURE() << "cannot decode " << path;
    }
    return icon;
}

// Every size shows the card (round corners see through, the middle is solid), its yellow title
// bar and the blue amplitude curve: a layout that drew off the card or left a part out fails.
TEST(DesktopIcons, EachSizeShowsTheCardWithItsBarAndCurve) {
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE("size " + std::to_string(size));
        const Icon icon = desktopIcon(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        for (const auto& [x, y] :
             {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
            EXPECT_LT(icon.at(x, y)[3], 128) << "corner " << x << "," << y;
        }
        EXPECT_EQ(icon.at(size / 2, size / 2)[3], 255);
        bool yellow = false;
        bool blue = false;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const std::uint8_t* p = icon.at(x, y);
                yellow = yellow || (p[3] == 255 && p[0] > 200 && p[1] > 200 && p[2] < 120);
                blue = blue || (p[3] == 255 && p[2] > 120 && p[0] < 80 && p[1] < 80);
            }
        }
        EXPECT_TRUE(yellow) << "no title bar";
        EXPECT_TRUE(blue) << "no amplitude curve";
    }
}

// The window shows the same picture the desktop menu does, not a stale or differently drawn one.
TEST(DesktopIcons, TheWindowsIconIsTheDesktopIconOfItsSize) {
    const Icon icon = desktopIcon(WindowIconSize);
    ASSERT_EQ(icon.rgba.size(), windowIconRgba.size());
    EXPECT_TRUE(std::equal(icon.rgba.begin(), icon.rgba.end(), windowIconRgba.begin()));
}

} // namespace
} // namespace platform
