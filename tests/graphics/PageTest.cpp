/*
 * Draws on an in-memory page and checks which pixels take which attribute, where the pen and text
 * cursor end up, and what reaches the text log. The page tests start from a fresh page, call a
 * drawing method and read the result back through attribute() or the setPixels scan, so they
 * compare palette numbers rather than colours. Colour enters later, when shownColour or the PNG
 * encoder combines an attribute with the page's background value. A last test covers the character
 * conversion that text passes through between UTF-8 and code page 437.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "graphics/Cp437.h"
#include "graphics/Palette.h"
#include "png/PngEncoder.h"
#include "shot/NewFile.h"
#include "tests/PurePage.h"

namespace graphics {
namespace {

using Page = tests::PurePage;

using Pixels = std::vector<std::pair<int, int>>;

// Both corners of the window are inclusive, and the default is the whole 640 by 480 page. Pixels
// come out row by row, left to right, so an expected list compared with the result must be in that
// same order.
Pixels setPixels(const Page& page, int colour, int x0 = 0, int y0 = 0, int x1 = 639, int y1 = 479) {
    Pixels out;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (page.attribute(x, y) == colour) {
                out.emplace_back(x, y);
            }
        }
    }
    return out;
}

struct LineCase {
    const char* name;
    double x1, y1, x2, y2;
    std::uint16_t style;
    // Must be listed by rising y, then rising x, because the comparison is between ordered
    // vectors.
    Pixels expected;
};

class LineStyle : public testing::TestWithParam<LineCase> {};

TEST_P(LineStyle, SetsExactlyThePatternPixels) {
    const LineCase& c = GetParam();
    Page page;
    page.line(c.x1, c.y1, c.x2, c.y2, 9, c.style);
    // The window of 41 by 41 pixels is enough for the table, whose largest coordinate is 19, and
    // spares a scan of the whole page for every case.
    EXPECT_EQ(setPixels(page, 9, 0, 0, 40, 40), c.expected);
}

// The style is read from its highest bit, one bit for each pixel, and starts again after 16.
// 0xC000 is two ones and fourteen zeros, so a line from x 0 to 19 sets 0, 1, 16 and 17. Sloping
// and level lines count from the end with the smaller x, vertical ones from the second end given:
// 0x8000 has just its first bit set and marks (5, 3) for a line from y 0 to 3, but (5, 0) for the
// reverse.
INSTANTIATE_TEST_SUITE_P(
    Page, LineStyle,
    testing::Values(
        LineCase{"solid_both_ends", 2, 1, 6, 1, 0xFFFF, {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}},
        LineCase{"dotted_from_left", 0, 0, 6, 0, 0xAAAA, {{0, 0}, {2, 0}, {4, 0}, {6, 0}}},
        LineCase{"dotted_from_smaller_x_when_drawn_leftwards",
                 7,
                 0,
                 1,
                 0,
                 0xAAAA,
                 {{1, 0}, {3, 0}, {5, 0}, {7, 0}}},
        LineCase{"dashed_mask_rotates_after_16",
                 0,
                 0,
                 19,
                 0,
                 0xC000,
                 {{0, 0}, {1, 0}, {16, 0}, {17, 0}}},
        LineCase{"dash_cccc", 0, 2, 7, 2, 0xCCCC, {{0, 2}, {1, 2}, {4, 2}, {5, 2}}},
        LineCase{"vertical_starts_at_second_end", 5, 0, 5, 3, 0x8000, {{5, 3}}},
        LineCase{"vertical_drawn_upwards_starts_at_second_end", 5, 3, 5, 0, 0x8000, {{5, 0}}},
        LineCase{"clipped_at_the_corner", -3, -3, 2, 2, 0xFFFF, {{0, 0}, {1, 1}, {2, 2}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Page, BoxIncludesBothCornersAndLeavesThePenOnTheSecond) {
    Page page;
    page.box(2, 3, 5, 6, 4);
    for (auto [x, y] : Pixels{{2, 3}, {5, 3}, {2, 6}, {5, 6}, {3, 3}, {2, 4}}) {
        EXPECT_EQ(page.attribute(x, y), 4) << x << "," << y;
    }
    // A point inside the outline keeps attribute 0, which tells box from filledBox.
    EXPECT_EQ(page.attribute(3, 4), 0);
    EXPECT_EQ(page.pen(), (PenPosition{5, 6}));

    // The corners may come in either order: 10 to 8 covers three columns and three rows, so nine
    // pixels. The pen still goes to the corner given second, (8, 8), and not to the larger one.
    page.filledBox(10, 10, 8, 8, 2);
    EXPECT_EQ(setPixels(page, 2).size(), 9U);
    EXPECT_EQ(page.pen(), (PenPosition{8, 8}));
}

TEST(Page, CircleOfRadiusThreeMatchesTheHandCheckedPixels) {
    Page page;
    page.circle(10, 10, 3, 5);
    // Midpoint circle of radius 3: 16 pixels, symmetric in all octants.
    const Pixels expected = {{9, 7},   {10, 7}, {11, 7},  {8, 8},  {12, 8},  {7, 9},
                             {13, 9},  {7, 10}, {13, 10}, {7, 11}, {13, 11}, {8, 12},
                             {12, 12}, {9, 13}, {10, 13}, {11, 13}};
    Pixels got = setPixels(page, 5, 0, 0, 20, 20);
    Pixels sortedExpected = expected;
    // Sorts by row and then by column, the order in which setPixels scans, so the list above may
    // be written in any order.
    std::sort(sortedExpected.begin(), sortedExpected.end(), [](auto a, auto b) {
        return std::pair(a.second, a.first) < std::pair(b.second, b.first);
    });
    EXPECT_EQ(got, sortedExpected);
    // The pen rests on the centre, not on the last pixel of the outline.
    EXPECT_EQ(page.pen(), (PenPosition{10, 10}));
}

TEST(Page, ArcRunsCounterClockwiseOnTheScreen) {
    Page page;
    // First quadrant as seen on the screen: right of and above the centre.
    page.arc(20, 20, 5, 3, 0.0, std::numbers::pi / 2);
    EXPECT_EQ(page.attribute(25, 20), 3); // angle 0
    // Rows are numbered downwards, so an angle of 90 degrees lies at y 20 - 5 = 15.
    EXPECT_EQ(page.attribute(20, 15), 3); // angle 90 degrees, above
    EXPECT_EQ(page.attribute(15, 20), 0); // angle 180 not drawn
    EXPECT_EQ(page.attribute(20, 25), 0); // below not drawn
    for (auto [x, y] : setPixels(page, 3)) {
        EXPECT_GE(x, 20);
        EXPECT_LE(y, 20);
    }

    // An end angle of 0 is the full turn: from the left through the bottom to the right.
    page.arc(50, 50, 10, 6, 3.14, 0);
    EXPECT_EQ(page.attribute(40, 50), 6);
    EXPECT_EQ(page.attribute(50, 60), 6);
    EXPECT_EQ(page.attribute(60, 50), 6);
    EXPECT_EQ(page.attribute(50, 40), 0);
    for (auto [x, y] : setPixels(page, 6)) {
        EXPECT_GE(y, 50);
    }
    EXPECT_EQ(page.pen(), (PenPosition{50, 50}));
}

TEST(Page, FloodFillStopsAtTheBorderColourAndAtDigitPixels) {
    Page page;
    page.box(0, 0, 30, 30, 8);
    page.setColour(8);
    // The printed cell is opaque, so it also wipes the top edge of the box at x 8 to 15. The fill
    // still can't leak there, because row 0 is the edge of the page.
    page.printAt(1, 2, "4", LineEnd::No); // cell x 8..15, y 0..15, digit in the border colour
    page.floodFill(1, 1, 9, 8);
    EXPECT_EQ(page.attribute(1, 1), 9);
    EXPECT_EQ(page.attribute(29, 29), 9);
    EXPECT_EQ(page.attribute(31, 31), 0); // outside the box
    EXPECT_EQ(page.attribute(0, 0), 8);   // border unchanged
    int digitPixels = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 8; x < 16; ++x) {
            digitPixels += page.attribute(x, y) == 8 ? 1 : 0;
        }
    }
    // Eight is as many pixels as the top edge of the box could add in this cell by itself, so a
    // larger count must come from the digit.
    EXPECT_GT(digitPixels, 8); // the digit survived the fill
    EXPECT_EQ(page.pen(), (PenPosition{1, 1}));
}

TEST(Page, FloodFillWithoutBorderStopsAtItsOwnColour) {
    Page page;
    page.box(5, 5, 9, 9, 6);
    // With no border argument the fill colour is also the border. The outline has 16 pixels and
    // the inside 9, which gives a full square of 25.
    page.floodFill(7, 7, 6);
    EXPECT_EQ(setPixels(page, 6).size(), 25U);
    page.floodFill(5, 5, 6); // seed on the border: nothing
    EXPECT_EQ(setPixels(page, 6).size(), 25U);
}

TEST(Page, CoordinatesRoundHalfToEven) {
    Page page;
    // A tie goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Rounding ties away from
    // zero would give column 3 here, and would push the -0.5 below off the page.
    page.setPixel(2.5, 3.5, 7);
    EXPECT_EQ(page.attribute(2, 4), 7);
    EXPECT_EQ(page.pen(), (PenPosition{2, 4}));
    page.setPixel(-0.5, 0.49, 7);
    EXPECT_EQ(page.attribute(0, 0), 7);
}

TEST(Page, ColoursUseTheirLowFourBits) {
    Page page;
    // 63 is 111111 in binary and keeps 1111, which is 15; 24 is 11000 and keeps 1000, which is 8.
    page.setPixel(1, 1, 63);
    page.setPixel(2, 1, 24);
    EXPECT_EQ(page.attribute(1, 1), 15);
    EXPECT_EQ(page.attribute(2, 1), 8);
    page.setColour(63);
    EXPECT_EQ(page.foreground(), 15);
}

TEST(Page, NonFiniteOrHugeCoordinatesDrawNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Page page;
    // A pen position that no call here would produce, so any movement shows in the last check.
    page.setPen(PenPosition{7, 8});
    page.line(nan, 0, 10, 10, 3);
    page.line(0, 0, inf, 10, 3);
    // 1e30 is finite but far outside the range of int, so a test for NaN and infinity alone would
    // not catch it before the conversion.
    page.box(0, 0, 1e30, 5, 3);
    page.filledBox(-inf, 0, 5, 5, 3);
    page.circle(10, 10, nan, 3);
    page.arc(10, 10, 5, 3, 0, inf);
    page.setPixel(nan, nan, 3);
    page.floodFill(inf, 0, 3);
    page.drawText(nan, 0, 3, 31, 0, "x");
    EXPECT_TRUE(setPixels(page, 3).empty());
    EXPECT_EQ(page.pen(), (PenPosition{7, 8}));
}

TEST(Page, BackgroundColourRecoloursAttributeZeroAtOnce) {
    Page page;
    EXPECT_EQ(shownColour(page.attribute(0, 0), page.backgroundEga()), (Rgb{0, 0, 0}));
    // The second argument sets the background value. No pixel is rewritten: the attribute stays 0
    // and just its translation into a colour changes.
    page.setColour(4, 63);
    EXPECT_EQ(shownColour(page.attribute(0, 0), page.backgroundEga()), (Rgb{255, 255, 255}));
    // 7 + 64 is 71; without bit 6 it is 7 again, the light grey of 170 in each channel.
    page.setColour(4, 7 + 64); // only the low six bits count
    EXPECT_EQ(shownColour(page.attribute(0, 0), page.backgroundEga()), (Rgb{170, 170, 170}));
    EXPECT_EQ(shownColour(6, 0), (Rgb{170, 85, 0})); // brown
    EXPECT_EQ(shownColour(8, 0), (Rgb{85, 85, 85}));
}

// The picture of the page, read back: attribute 0 shows the background set last.
TEST(Page, PngShowsAttributeZeroInTheBackgroundColour) {
    const auto shown = [](const Page& page) {
        const std::string path = testing::TempDir() + "bodelab_page_test.png";
        // The helper runs twice with the same path, so the second write has to succeed although
        // the first picture is already there.
        EXPECT_TRUE(shot::writeNewFile(path, png::encodePage(page)));
        png_image image{};
        // The simplified libpng interface wants the version set before the begin call, and the
        // output format chosen between begin and finish. A row stride of 0 means tightly packed
        // rows, which is what the size of the buffer assumes.
        image.version = PNG_IMAGE_VERSION;
        std::vector<unsigned char> rgb(static_cast<std::size_t>(PageWidth * PageHeight * 3));
        EXPECT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0);
        image.format = PNG_FORMAT_RGB;
        EXPECT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0);
        EXPECT_EQ(image.width, static_cast<png_uint_32>(PageWidth));
        EXPECT_EQ(image.height, static_cast<png_uint_32>(PageHeight));
        // The first two pixels of the top row, three bytes each.
        return std::vector<Rgb>{{rgb[0], rgb[1], rgb[2]}, {rgb[3], rgb[4], rgb[5]}};
    };
    Page page;
    // This pixel has attribute 4 and must stay red in both pictures, while its neighbour at (0, 0)
    // follows the background.
    page.setPixel(1, 0, 4);
    page.setColour(4, 1);
    EXPECT_EQ(shown(page), (std::vector<Rgb>{{0, 0, 0xAA}, {0xAA, 0, 0}}));
    page.setColour(4, 63);
    EXPECT_EQ(shown(page), (std::vector<Rgb>{{0xFF, 0xFF, 0xFF}, {0xAA, 0, 0}}));
}

TEST(Page, ClearScreenResetsPenCursorAndLog) {
    Page page;
    graphics::TextLog log;
    page.setTextSink(&log);
    page.setColour(2, 1);
    page.printAt(5, 5, "abc");
    page.setPixel(3, 3, 2);
    page.clearScreen();
    EXPECT_EQ(page.attribute(3, 3), 0);
    // The pen goes to the middle of the page, whereas the text cursor goes to its first cell.
    EXPECT_EQ(page.pen(), (PenPosition{320, 240}));
    EXPECT_EQ(page.cursorRow(), 1);
    EXPECT_EQ(page.cursorColumn(), 1);
    EXPECT_TRUE(log.records().empty());
    EXPECT_EQ(page.backgroundEga(), 1); // the background colour stays
}

TEST(Page, PrintAtIsOpaqueAndMovesTheCursor) {
    Page page;
    graphics::TextLog log;
    page.setTextSink(&log);
    page.filledBox(0, 0, 100, 100, 5);
    page.setColour(4);
    // Row 2 covers y 16 to 31, and columns 3 and 4 cover x 16 to 31. After two characters the
    // cursor stands on column 5.
    page.printAt(2, 3, "ab", LineEnd::No);
    EXPECT_EQ(page.cursorRow(), 2);
    EXPECT_EQ(page.cursorColumn(), 5);
    // The whole cell is glyph or background: no pixel of the old fill remains.
    EXPECT_TRUE(setPixels(page, 5, 16, 16, 31, 31).empty());
    EXPECT_FALSE(setPixels(page, 4, 16, 16, 31, 31).empty());
    // x and y fill columns 79 and 80 and z is dropped. The cursor is left on 81, one past the last
    // column, and the pixel row band of text row 3 must stay empty.
    page.printAt(2, 79, "xyz", LineEnd::No); // past column 80 the text ends, nothing wraps
    EXPECT_EQ(page.cursorColumn(), 81);
    EXPECT_TRUE(setPixels(page, 4, 0, 32, 639, 47).empty());
    EXPECT_FALSE(setPixels(page, 4, 624, 16, 639, 31).empty());
    page.printAt(30, 1, "x"); // a line end on the last row does not scroll
    EXPECT_EQ(page.cursorRow(), 30);
    EXPECT_EQ(page.cursorColumn(), 1);
    // Stops the test on a wrong count, because the lines below index into the records.
    ASSERT_EQ(log.records().size(), 3U);
    EXPECT_EQ(log.records()[0].text, "ab");
    EXPECT_EQ(log.records()[0].attribute, 4);
}

TEST(Page, NumericPrintFormHasSignPlaceAndTrailingBlank) {
    Page page;
    graphics::TextLog log;
    page.setTextSink(&log);
    // A blank stands in the sign's place for zero and positive numbers. The three calls use
    // different rows because the log would replace an earlier text at the same place.
    page.printNumberAt(5, 32, 0.0F);
    page.printNumberAt(6, 32, -5.0F);
    page.printNumberAt(7, 32, 1591.0F);
    EXPECT_EQ(log.records()[0].text, " 0 ");
    EXPECT_EQ(log.records()[1].text, "-5 ");
    EXPECT_EQ(log.records()[2].text, " 1591 ");
}

TEST(Page, DrawCellTextIsTransparentAndErasedByRedrawing) {
    Page page;
    page.filledBox(0, 0, 100, 100, 5);
    page.drawCellText(1, 1, 7, "?");
    // Both colours must be found in the cell x 0 to 7, y 0 to 15: 7 from the glyph and 5 from the
    // fill showing between its strokes.
    EXPECT_FALSE(setPixels(page, 7, 0, 0, 7, 15).empty());
    EXPECT_FALSE(setPixels(page, 5, 0, 0, 7, 15).empty());
    // Drawing the same glyph in the fill colour covers exactly the pixels set before, which is how
    // transparent text is taken away.
    page.drawCellText(1, 1, 5, "?");
    EXPECT_TRUE(setPixels(page, 7, 0, 0, 7, 15).empty());
}

// Fonts 34 and 35 end at code 225: "√" (251) is left out without a gap, while font 31 draws it.
// "Φ" (232) is the one code beyond that font 35 has as well.
TEST(Page, DrawTextSkipsCodesBeyondTheFontWithoutAdvance) {
    const struct {
        int font;
        const char* text;
        bool drawn;
    } cases[] = {
        {31, "√", true}, {34, "√", false}, {35, "√", false},
        {31, "Φ", true}, {34, "Φ", false}, {35, "Φ", true},
    };
    for (const auto& c : cases) {
        Page with;
        with.drawText(10, 10, 7, c.font, 1, std::string("A") + c.text + "B");
        Page without;
        without.drawText(10, 10, 7, c.font, 1, "AB");
        // Equal pages prove two things at once: the character left no pixels, and the B after it
        // did not move.
        EXPECT_EQ(with.attributes() != without.attributes(), c.drawn)
            << "font " << c.font << " " << c.text;
    }
}

// However far a huge gap sends the pen, it saturates off the page: the first glyph alone shows,
// and the sanitizer build sees no overflow.
TEST(Page, DrawTextWithAHugeGapShowsItsFirstGlyphOnly) {
    // Adding either extreme to the pen a second time would overflow an int, so a thousand letters
    // exercise the saturation many times over.
    for (const int mode : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        Page one;
        one.drawText(10, 300, 7, 31, 0, "W");
        Page many;
        many.drawText(10, 300, 7, 31, mode, std::string(1000, 'W'));
        EXPECT_EQ(many.attributes(), one.attributes()) << "mode " << mode;
    }
}

TEST(Page, CellTextAtTheLastColumnOfIntStopsThere) {
    Page page;
    // Counting on from the largest int for b and c would overflow; the call has to end instead,
    // with nothing on the page. The call after it starts as far off on the left side.
    page.drawCellText(1, std::numeric_limits<int>::max(), 7, "abc");
    page.drawCellText(2, std::numeric_limits<int>::min(), 7, "abc");
    EXPECT_TRUE(setPixels(page, 7).empty());
}

TEST(Cp437, ProgramCharactersMapBothWays) {
    const std::string text = "äöüÄÖÜß µΩΦπ°∙√²─┘═»«¿↓→↑";
    const auto codes = toCp437(text);
    ASSERT_TRUE(codes.has_value());
    // One byte for each character of the text, in the same order. The three arrows have codes
    // below 32 and must be kept as glyphs, not treated as control characters.
    const std::string expected = {'\x84', '\x94', '\x81', '\x8e', '\x99', '\x9a', '\xe1',
                                  ' ',    '\xe6', '\xea', '\xe8', '\xe3', '\xf8', '\xf9',
                                  '\xfb', '\xfd', '\xc4', '\xd9', '\xcd', '\xaf', '\xae',
                                  '\xa8', '\x19', '\x1a', '\x18'};
    EXPECT_EQ(*codes, expected);
    EXPECT_EQ(cp437ToUtf8(*codes), text);
    // Two ways to fail with an empty result: a well-formed character that the code page lacks, and
    // bytes that are not UTF-8 at all.
    EXPECT_FALSE(toCp437("€").has_value());
    EXPECT_FALSE(toCp437("\xff\xfe").has_value());
    EXPECT_THROW(cp437OrThrow("日本"), std::invalid_argument);
    // A raw key code (ä is 132) is drawn as its glyph, well-formed neighbours as usual.
    EXPECT_EQ(cp437OrThrow("a\x84ü"), std::string("a\x84\x81"));
}

} // namespace
} // namespace graphics
