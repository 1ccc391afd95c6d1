/*
 * Checks the PNG encoders by decoding their output with libpng, then checks how grabs are saved in
 * a directory. The encoder tests compare decoded RGBA bytes with the input and expect an empty
 * byte vector for pictures that contradict themselves. The GrabFiles tests write real files below
 * a directory emptied by freshDir, and compare them with what encodePage gives for the same page.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "graphics/Palette.h"
#include "png/GrabFiles.h"
#include "png/PngEncoder.h"
#include "tests/PurePage.h"

namespace png {
namespace {

namespace fs = std::filesystem;
using graphics::Rgb;

// Four bytes a pixel, row after row from the top; the page test computes its index from this
// layout.
struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Read back by libpng, an encoder that is not ours.
std::optional<Decoded> decode(const Bytes& bytes) {
    // libpng needs the structure zeroed and the version set before the first call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        return std::nullopt;
    }
    // Must stand before PNG_IMAGE_SIZE, which computes from the format: 3 by 2 pixels in RGBA take
    // 24 bytes.
    image.format = PNG_FORMAT_RGBA;
    Decoded d{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    d.rgba.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, d.rgba.data(), 0, nullptr) == 0) {
        return std::nullopt;
    }
    return d;
}

// A file that cannot be opened gives no bytes, so a missing grab shows up as a mismatch with the
// encoded page.
Bytes fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path freshDir(const std::string& name) {
    const fs::path dir = fs::path(testing::TempDir()) / ("bodelab-png-" + name);
    // Files left by an earlier run would shift the numbers the grabs get, so the directory is
    // emptied first.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

constexpr std::array<Rgb, 3> ThreeColours = {Rgb{1, 2, 3}, Rgb{200, 100, 50}, Rgb{0, 255, 0}};

// An odd width leaves the last pixel of each row alone in its byte.
TEST(PngEncoder, IndexedPictureReadsBackPixelForPixelWithItsTransparentEntry) {
    // The rows are 0 1 2 and 2 1 0, so swapped rows would show.
    const std::vector<std::uint8_t> indices = {0, 1, 2, 2, 1, 0};
    // The last field makes entry 1 transparent: it must read back with alpha 0 and its colour 200,
    // 100, 50 kept.
    const Bytes bytes = encodeIndexed({3, 2, ThreeColours, indices, 1});
    const auto d = decode(bytes);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->width, 3);
    EXPECT_EQ(d->height, 2);
    const std::vector<std::uint8_t> opaque0 = {1, 2, 3, 255}, clear1 = {200, 100, 50, 0},
                                    opaque2 = {0, 255, 0, 255};
    std::vector<std::uint8_t> expected;
    for (const auto* pixel : {&opaque0, &clear1, &opaque2, &opaque2, &clear1, &opaque0}) {
        expected.insert(expected.end(), pixel->begin(), pixel->end());
    }
    EXPECT_EQ(d->rgba, expected);
}

TEST(PngEncoder, RgbaPictureReadsBackByteForByte) {
    // Two pixels with alpha 40 and 80: partial transparency has to survive, and the colours must
    // not be multiplied by it.
    const std::vector<std::uint8_t> rgba = {10, 20, 30, 40, 50, 60, 70, 80};
    const auto d = decode(encodeRgba(1, 2, rgba));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->rgba, rgba);
}

TEST(PngEncoder, PicturesThatDoNotHoldTogetherGiveNoBytes) {
    const std::vector<std::uint8_t> four = {0, 1, 2, 0};
    const std::vector<std::uint8_t> beyond = {0, 1, 3, 0};
    const std::array<Rgb, 17> tooMany{};
    struct Case {
        const char* name;
        IndexedPicture picture;
    };
    // Four indices fit 2 by 2, so the rows of that size are refused for their palette, an index or
    // the transparent entry, while 3 by 1 wants three. A four-bit index can name 16 colours, one
    // fewer than tooMany holds, and entry 3 is the first past a palette of three.
    const Case cases[] = {
        {"no width", {0, 4, ThreeColours, four, std::nullopt}},
        {"sizes and pixels disagree", {3, 1, ThreeColours, four, std::nullopt}},
        {"index beyond the palette", {2, 2, ThreeColours, beyond, std::nullopt}},
        {"no palette", {2, 2, {}, four, std::nullopt}},
        {"seventeen colours", {2, 2, tooMany, four, std::nullopt}},
        {"transparent entry beyond the palette", {2, 2, ThreeColours, four, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(encodeIndexed(c.picture).empty()) << c.name;
    }
    // 2 by 2 pixels need 16 bytes, one more than given.
    EXPECT_TRUE(encodeRgba(2, 2, std::vector<std::uint8_t>(15)).empty());
}

TEST(PngEncoder, PageShowsAttributeZeroInTheBackgroundAndTheOthersInTheirColours) {
    tests::PurePage page;
    // Background 63 shows as white, so the untouched pixel at (0, 0), which has attribute 0, must
    // read 255, 255, 255.
    page.setColour(4, 63);
    page.setPixel(1, 0, 14);
    page.setPixel(639, 479, 8);
    const auto d = decode(encodePage(page));
    ASSERT_TRUE(d);
    ASSERT_EQ(d->width, graphics::PageWidth);
    ASSERT_EQ(d->height, graphics::PageHeight);
    // The index is valid only because the decoded size was asserted just before.
    const auto at = [&](int x, int y) {
        const auto i = static_cast<std::size_t>((y * graphics::PageWidth + x) * 4);
        return std::array<std::uint8_t, 4>{d->rgba[i], d->rgba[i + 1], d->rgba[i + 2],
                                           d->rgba[i + 3]};
    };
    EXPECT_EQ(at(0, 0), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
    EXPECT_EQ(at(1, 0), (std::array<std::uint8_t, 4>{255, 255, 85, 255}));
    EXPECT_EQ(at(639, 479), (std::array<std::uint8_t, 4>{85, 85, 85, 255}));
}

TEST(GrabFiles, NumbersOnPastFilesThatAreThereAndLeavesThemAlone) {
    const fs::path dir = freshDir("numbers");
    // The temporary stream closes at the end of this statement, so number 2 is taken before the
    // first save. The saves then get 1 and 3.
    std::ofstream(dir / "GRAB_02.png") << "not ours";
    tests::PurePage page;
    page.setPixel(5, 5, 12);

    const SavedGrab first = saveGrab(page, dir);
    const SavedGrab second = saveGrab(page, dir);
    ASSERT_TRUE(first.saved()) << first.error;
    ASSERT_TRUE(second.saved()) << second.error;
    EXPECT_EQ(first.path, dir / "GRAB_01.png");
    EXPECT_EQ(second.path, dir / "GRAB_03.png");
    EXPECT_EQ(fileBytes(first.path), encodePage(page));
    EXPECT_EQ(fileBytes(second.path), encodePage(page));
    EXPECT_EQ(fileBytes(dir / "GRAB_02.png"), (Bytes{'n', 'o', 't', ' ', 'o', 'u', 'r', 's'}));
    // Two digits are a minimum and not a limit: 7 is padded, 100 keeps its three digits.
    EXPECT_EQ(grabFileName(7), "GRAB_07.png");
    EXPECT_EQ(grabFileName(100), "GRAB_100.png");
}

// Even as root a file cannot hold files.
TEST(GrabFiles, AnUnwritablePlaceSaysWhyAndWritesNothing) {
    const fs::path dir = freshDir("unwritable");
    std::ofstream(dir / "file") << "x";
    const SavedGrab grab = saveGrab(tests::PurePage{}, dir / "file");
    EXPECT_FALSE(grab.saved());
    // The path that was tried is reported on failure too, next to the system's text for the error.
    EXPECT_EQ(grab.path, dir / "file" / "GRAB_01.png");
    EXPECT_EQ(grab.error, "Not a directory");
}

} // namespace
} // namespace png
