/*
 * Encodes a drawn page as PNG and lets libpng decode it, so the encoder is judged by a reader
 * other than itself. The parameterised test compares the decoded pixels with graphics::shownColour
 * for four backgrounds, and the last test looks at header bytes and repeatability. Both use
 * pageOfAllAttributes, whose drawing depends on nothing but the background passed in.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <vector>

#include "graphics/Palette.h"
#include "png/PngEncoder.h"
#include "tests/PurePage.h"

namespace {

using Page = tests::PurePage;
using graphics::PageHeight;
using graphics::PageWidth;

// Every attribute at even and odd columns (the two halves of a byte), in the first and last rows.
Page pageOfAllAttributes(int backgroundEga) {
    Page page;
    page.setColour(15, backgroundEga);
    for (int a = 0; a < 16; ++a) {
        // Attribute 1 lands at column 2 here and at column 35 in the last row, so it is stored
        // once in either half of a byte.
        page.setPixel(2 * a, 0, a);
        page.setPixel(2 * a + 33, PageHeight - 1, a);
        page.filledBox(40 * a, 100, 40 * a + 39, 139, a);
    }
    return page;
}

std::vector<std::uint8_t> decodedRgb(const std::vector<std::uint8_t>& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(PageWidth * PageHeight * 3));
    EXPECT_NE(png_image_begin_read_from_memory(&image, png.data(), png.size()), 0);
    EXPECT_EQ(image.width, static_cast<png_uint_32>(PageWidth));
    EXPECT_EQ(image.height, static_cast<png_uint_32>(PageHeight));
    // Set after the header is read, because that call fills in the file's own format; this value
    // makes libpng expand palette indices to three bytes a pixel.
    image.format = PNG_FORMAT_RGB;
    EXPECT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0);
    return rgb;
}

class PagePngTest : public testing::TestWithParam<int> {};

// Read back, the picture shows each pixel in the colour a screen shows for its attribute.
TEST_P(PagePngTest, DecodesToTheShownColourOfEveryPixel) {
    const Page page = pageOfAllAttributes(GetParam());
    const std::vector<std::uint8_t> rgb = decodedRgb(png::encodePage(page));
    // Mismatches are counted and checked once, so a wrong palette gives one failure and not one
    // for each pixel.
    int wrong = 0;
    for (int y = 0; y < PageHeight; ++y) {
        for (int x = 0; x < PageWidth; ++x) {
            const graphics::Rgb c = graphics::shownColour(page.attribute(x, y), GetParam());
            const std::size_t i = 3 * static_cast<std::size_t>(y * PageWidth + x);
            wrong += (rgb[i] != c.r || rgb[i + 1] != c.g || rgb[i + 2] != c.b) ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, PagePngTest, testing::Values(0, 1, 7, 63));

TEST(PagePng, IsFourBitIndexedAndTheSameForTheSamePage) {
    const std::vector<std::uint8_t> png = png::encodePage(pageOfAllAttributes(1));
    // The signature takes 8 bytes, the length and type of the first chunk 8, width and height 8,
    // so bit depth is byte 24 and colour type byte 25. The size is asserted first to keep both
    // reads inside the vector.
    ASSERT_GT(png.size(), 26U);
    EXPECT_EQ(png[24], 4) << "bits a pixel";
    EXPECT_EQ(png[25], 3) << "indexed colour";
    EXPECT_EQ(png::encodePage(pageOfAllAttributes(1)), png);
}

} // namespace
