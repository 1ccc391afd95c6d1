/*
 * Pins down the glyph data of the grid font and the four pixel fonts: sizes, code ranges, widths,
 * ink, baselines and the shapes of some symbols. Texts are converted to CP437 glyph codes, and the
 * helpers turn a code into an ink box and a text into a pen advance and a rightmost pixel. Tables
 * of cases compare these results with expected numbers, among them the positions of neighbours on
 * the screens, so a changed width shows up as a text that no longer fits. Font number 0 in the
 * tables means the grid font.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "graphics/Cp437.h"
#include "graphics/Fonts.h"
#include "tests/PurePage.h"

namespace graphics {
namespace {

using Page = tests::PurePage;

// One glyph code from 0 to 255 per character, however many bytes the character takes in UTF-8.
std::vector<int> codesOf(std::string_view utf8) {
    std::vector<int> codes;
    for (char c : cp437OrThrow(utf8)) {
        // The cast matters where char is signed: "ä" is 132 in CP437 and would otherwise become
        // -124, a bad index into the glyph tables.
        codes.push_back(static_cast<unsigned char>(c));
    }
    return codes;
}

// The code of the first character; an empty text makes at() throw instead of reading past the end.
int codeOf(std::string_view utf8) {
    return codesOf(utf8).at(0);
}

// Number 0 has to be caught before pixelFont, which returns null for it. An unknown number throws,
// so a wrong table entry fails its test with a message instead of dereferencing null.
const BitmapFont& fontNumbered(int number) {
    const BitmapFont* font = number == 0 ? &gridFont() : pixelFont(number);
    if (font == nullptr) {
        throw std::invalid_argument("no font " + std::to_string(number));
    }
    return *font;
}

// The box around the set pixels of a glyph, with all four bounds inclusive. It starts inside out,
// left 16 and right -1, so the first pixel found replaces every bound. All four change together,
// which is why testing right alone is enough to tell an empty glyph.
struct Ink {
    int left = 16, right = -1, top = 16, bottom = -1;
    bool empty() const { return right < 0; }
};

// Scans the rows of the glyph box and all 16 columns, not just the glyph's width, so ink beyond
// the width counts too.
Ink inkOf(const BitmapFont& font, int code) {
    Ink ink;
    for (int y = 0; y < font.height; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (font.pixel(code, x, y)) {
                // Widens the box to take in this pixel. Pixels at (5, 1) and then (2, 3) give left
                // 2, right 5, top 1, bottom 3.
                ink = {std::min(ink.left, x), std::max(ink.right, x), std::min(ink.top, y),
                       std::max(ink.bottom, y)};
            }
        }
    }
    return ink;
}

// Compares the pixel rows only; two glyphs with equal pixels and different widths count as the
// same.
bool sameGlyph(const BitmapFont& font, int a, int b) {
    return font.rows[static_cast<std::size_t>(a)] == font.rows[static_cast<std::size_t>(b)];
}

// Where drawText would leave the pen, and the rightmost pixel it would set, for text from x = 0.
struct TextRun {
    int advance = 0;
    // Stays -1 when nothing in the text has ink, as with blanks alone.
    int rightmostInk = -1;
};

// Walks the text as a pen would: each glyph's ink is measured from the current advance, then the
// pen moves on. The two results differ at the end of a text, because trailing blanks and spacing
// move the pen but set no pixel.
TextRun runOf(int number, int mode, std::string_view utf8) {
    const BitmapFont& font = fontNumbered(number);
    TextRun run;
    for (int code : codesOf(utf8)) {
        // A code past lastCode is skipped whole, without even the mode spacing. The degree sign is
        // code 248 and font 35 ends at 225, so there it leaves the pen where it was.
        if (code > font.lastCode) {
            continue;
        }
        const Ink ink = inkOf(font, code);
        if (!ink.empty()) {
            // The maximum is needed because a blank adds no ink and a later glyph need not reach
            // further right than an earlier one.
            run.rightmostInk = std::max(run.rightmostInk, run.advance + ink.right);
        }
        // Mode is extra space after every glyph, the last one included: "11" in font 31 with mode
        // 1 advances 2 * (5 + 1) = 12.
        run.advance += font.widths[static_cast<std::size_t>(code)] + mode;
    }
    return run;
}

// Shared by the case tables of this file, so each case type needs a member called name. GoogleTest
// puts the result in the test's name and accepts only letters, digits and underscores, with no
// name used twice in a suite.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

TEST(PixelFonts, ExistForTheFourNumbersOnly) {
    for (int number : {31, 32, 34, 35}) {
        EXPECT_NE(pixelFont(number), nullptr) << number;
    }
    // 0 is in this list although the tables use it: the grid font is reached through gridFont, not
    // by a number.
    for (int number : {-1, 0, 30, 33, 36, 255}) {
        EXPECT_EQ(pixelFont(number), nullptr) << number;
    }
}

// Codes up to lastCode belong to the font's range. The default extraCode of -1 matches no code in
// the loop, so fonts without an extra glyph need no special case.
struct MetricsCase {
    const char* name;
    int font, height, lastCode;
    int extraCode = -1; // the one code beyond lastCode the font has, if any
};

class FontMetrics : public testing::TestWithParam<MetricsCase> {};

// Walks all 256 codes. Rows below the box must be zero for each of them, and codes past lastCode
// must have no width, no ink and no entry, apart from the extra one.
TEST_P(FontMetrics, HeightCodeRangeAndBlankBeyondIt) {
    const MetricsCase& c = GetParam();
    const BitmapFont& font = fontNumbered(c.font);
    EXPECT_EQ(font.height, c.height);
    EXPECT_EQ(font.lastCode, c.lastCode);
    for (int code = 0; code < 256; ++code) {
        const auto& rows = font.rows[static_cast<std::size_t>(code)];
        EXPECT_TRUE(
            std::all_of(rows.begin() + font.height, rows.end(), [](auto r) { return r == 0; }))
            << "rows below the glyph box, code " << code;
        // With a lastCode of 255 this branch is not reached. For the thin font it covers 226 to
        // 255 except 232, which the next check requires to be present and inked.
        if (code > c.lastCode && code != c.extraCode) {
            EXPECT_EQ(font.widths[static_cast<std::size_t>(code)], 0) << code;
            EXPECT_TRUE(inkOf(font, code).empty()) << code;
            EXPECT_FALSE(font.has(code)) << code;
        }
        if (code == c.extraCode) {
            EXPECT_TRUE(font.has(code)) << code;
            EXPECT_FALSE(inkOf(font, code).empty()) << code;
        }
    }
    // 33 to 126 are the printable ASCII characters without the blank, which has a width but no
    // ink.
    for (int code = 33; code < 127; ++code) {
        EXPECT_FALSE(inkOf(font, code).empty()) << "printable ASCII without ink: " << code;
        EXPECT_GT(font.widths[static_cast<std::size_t>(code)], 0) << code;
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontMetrics,
                         testing::Values(MetricsCase{"grid", 0, 16, 255},
                                         MetricsCase{"bold31", 31, 12, 255},
                                         MetricsCase{"small32", 32, 8, 255},
                                         MetricsCase{"tall34", 34, 16, 225},
                                         MetricsCase{"thin35", 35, 12, 225, 232}),
                         caseName<MetricsCase>);

// Widths are in pixels and leave out the mode spacing that a text adds between glyphs.
struct WidthCase {
    const char* name;
    int font;
    const char* characters; // every one of them has the width
    int width;
};

class ExactWidths : public testing::TestWithParam<WidthCase> {};

TEST_P(ExactWidths, HoldForEveryCharacter) {
    const WidthCase& c = GetParam();
    const BitmapFont& font = fontNumbered(c.font);
    for (int code : codesOf(c.characters)) {
        EXPECT_EQ(font.widths[static_cast<std::size_t>(code)], c.width) << "code " << code;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, ExactWidths,
    testing::Values(
        WidthCase{"grid_all_8", 0, " AiWm1─█", 8}, WidthCase{"bold31_blank", 31, " ", 4},
        WidthCase{"bold31_digits", 31, "023456789", 7}, WidthCase{"bold31_one", 31, "1", 5},
        WidthCase{"bold31_i", 31, "i", 3}, WidthCase{"small32_blank", 32, " ", 4},
        WidthCase{"small32_one", 32, "1", 4}, WidthCase{"small32_i", 32, "i", 2},
        WidthCase{"tall34_blank", 34, " ", 8}, WidthCase{"tall34_digits", 34, "0123456789", 7},
        WidthCase{"tall34_M", 34, "M", 11}, WidthCase{"thin35_blank", 35, " ", 3},
        WidthCase{"thin35_digits", 35, "023456789", 6}, WidthCase{"thin35_one", 35, "1", 4}),
    caseName<WidthCase>);

// Both ends of the range are allowed widths.
struct RangeCase {
    const char* name;
    int font;
    const char* characters;
    int lo, hi;
};

class WidthRanges : public testing::TestWithParam<RangeCase> {};

TEST_P(WidthRanges, HoldForEveryCharacter) {
    const RangeCase& c = GetParam();
    const BitmapFont& font = fontNumbered(c.font);
    for (int code : codesOf(c.characters)) {
        const int width = font.widths[static_cast<std::size_t>(code)];
        EXPECT_GE(width, c.lo) << "code " << code;
        EXPECT_LE(width, c.hi) << "code " << code;
    }
}

// I and J are narrow in every font; the tall font's M and W are wide.
INSTANTIATE_TEST_SUITE_P(
    Fonts, WidthRanges,
    testing::Values(RangeCase{"bold31_capitals", 31, "ABCDEFGHKLMNOPQRSTUVWXYZÄÖÜ", 7, 9},
                    RangeCase{"tall34_capitals", 34, "ABCDEFGHKLNOPQRSTUVXYZÄÖÜ", 8, 9},
                    RangeCase{"thin35_capitals", 35, "ABCDEFGHKLNOPQRSTUVXYZÄÖÜ", 6, 8},
                    RangeCase{"bold31_lower_case", 31, "abcdefghjklmnopqrstuvwxyzäöüß", 3, 9},
                    RangeCase{"small32_letters", 32,
                              "abcdefghkmnopqrstuvwxyzäöüßABCDEFGHJKLMNOPQRSTUVWXYZ", 5, 7},
                    RangeCase{"thin35_lower_case", 35, "abcdefghjklmnopqrstuvwxyzäöüß", 2, 6}),
    caseName<RangeCase>);

// For groups in which one width prevails but exceptions are expected, so neither an exact width
// nor a tight range would fit.
struct TypicalCase {
    const char* name;
    int font;
    const char* characters;
    int width;
};

class TypicalWidth : public testing::TestWithParam<TypicalCase> {};

TEST_P(TypicalWidth, IsTheWidthOfMostCharacters) {
    const TypicalCase& c = GetParam();
    const BitmapFont& font = fontNumbered(c.font);
    const auto codes = codesOf(c.characters);
    const auto typical = std::count_if(codes.begin(), codes.end(), [&](int code) {
        return font.widths[static_cast<std::size_t>(code)] == c.width;
    });
    // Doubling avoids a division that would round: of 26 letters 13 are not enough and 14 are. The
    // cast keeps both sides signed.
    EXPECT_GT(2 * typical, static_cast<long>(codes.size())) << "more than half of them";
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, TypicalWidth,
    testing::Values(TypicalCase{"bold31_lower_case", 31, "abcdefghijklmnopqrstuvwxyz", 7},
                    TypicalCase{"small32_letters_and_digits", 32,
                                "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789",
                                6},
                    TypicalCase{"thin35_lower_case", 35, "abcdefghijklmnopqrstuvwxyz", 6}),
    caseName<TypicalCase>);

// The characters each font draws in the program's texts.
struct RepertoireCase {
    // The characters listed in a case come on top of Letters, which every font must have.
    const char* name;
    int font;
    const char* characters;
};

constexpr const char* Letters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzÄÖÜäöüß0123456789";

class Repertoire : public testing::TestWithParam<RepertoireCase> {};

// First checks that no needed glyph is blank, then that an umlaut is not merely a copy of its base
// letter. ß is compared with B in the same way.
TEST_P(Repertoire, EveryCharacterHasInkAndUmlautsShowTheirDots) {
    const RepertoireCase& c = GetParam();
    const BitmapFont& font = fontNumbered(c.font);
    for (const std::string& set : {std::string(Letters), std::string(c.characters)}) {
        for (int code : codesOf(set)) {
            EXPECT_FALSE(inkOf(font, code).empty()) << "code " << code;
        }
    }
    // Only the first element names std::pair; it fixes the element type, and the other braces
    // convert to it.
    for (const auto& [umlaut, base] : {std::pair{"ä", "a"},
                                       {"ö", "o"},
                                       {"ü", "u"},
                                       {"Ä", "A"},
                                       {"Ö", "O"},
                                       {"Ü", "U"},
                                       {"ß", "B"}}) {
        EXPECT_FALSE(sameGlyph(font, codeOf(umlaut), codeOf(base))) << umlaut;
        // Row numbers grow downwards, so a smaller top is higher. Equality is allowed, because a
        // capital that already starts at the top of its box leaves no row above for the dots.
        EXPECT_LE(inkOf(font, codeOf(umlaut)).top, inkOf(font, codeOf(base)).top) << umlaut;
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, Repertoire,
                         testing::Values(RepertoireCase{"grid", 0, "µΩΦπ√∙·²°»«¿?─┘═↑↓→←"},
                                         RepertoireCase{"bold31", 31, "»«<>=-:/!?()*.,"},
                                         RepertoireCase{"small32", 32, "µΩΦπ√∙²°─↑→=+-/()<>.,'*"},
                                         RepertoireCase{"tall34", 34, "<>-"},
                                         RepertoireCase{"thin35", 35, "=+-<>/().,*"}),
                         caseName<RepertoireCase>);

// Rows count from 0 at the top of the glyph box. For font 32 the short letters fill rows 2 to 5,
// so they are 4 pixels high and leave rows 6 and 7 of the box for descenders.
struct BaselineCase {
    const char* name;
    int font;
    int baselineRow; // lowest row of capitals and digits
    int xHeightTop;  // top row of the short lower-case letters
};

class Baselines : public testing::TestWithParam<BaselineCase> {};

TEST_P(Baselines, LettersAndDigitsStandOnOneLine) {
    const BaselineCase& c = GetParam();
    const BitmapFont& font = fontNumbered(c.font);
    // Only the characters listed here are held to the baseline; letters with descenders, such as g
    // and p, are not among them.
    for (int code : codesOf("ABDEFHIKLMNPRTUVWXYZ0123456789acemnorsuvwxz")) {
        EXPECT_EQ(inkOf(font, code).bottom, c.baselineRow) << "code " << code;
    }
    // Short letters without a stem or dot above them, so their top row is the x-height.
    for (int code : codesOf("acemnorsuvwxz")) {
        EXPECT_EQ(inkOf(font, code).top, c.xHeightTop) << "code " << code;
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, Baselines,
                         testing::Values(BaselineCase{"bold31", 31, 9, 4},
                                         BaselineCase{"small32", 32, 5, 2},
                                         BaselineCase{"tall34", 34, 12, 5},
                                         BaselineCase{"thin35", 35, 9, 4}),
                         caseName<BaselineCase>);

// Neighbouring cells join without a gap only if the line glyphs run right up to the border of the
// 8 by 16 cell.
TEST(GridFont, BoxDrawingReachesTheCellEdges) {
    const BitmapFont& font = gridFont();
    const auto fullRows = [&](int code) {
        int n = 0;
        for (int y = 0; y < 16; ++y) {
            // A row is 16 bits wide. 0xFF00 has its upper eight bits set, which is the full width
            // of the 8-pixel cell, so a line with even one pixel missing is not counted.
            n += font.rows[static_cast<std::size_t>(code)][static_cast<std::size_t>(y)] == 0xFF00;
        }
        return n;
    };
    EXPECT_EQ(fullRows(codeOf("─")), 1);
    EXPECT_EQ(fullRows(codeOf("═")), 2);
    // Ink from row 0 to row 15 makes bars on successive text lines meet.
    const Ink vertical = inkOf(font, codeOf("│"));
    EXPECT_EQ(vertical.top, 0);
    EXPECT_EQ(vertical.bottom, 15);
    // The corner must touch the left edge and the top edge, where the bar beside it and the one
    // above it arrive.
    const Ink corner = inkOf(font, codeOf("┘"));
    EXPECT_EQ(corner.left, 0);
    EXPECT_EQ(corner.top, 0);
    for (int code : {0, 32, 255}) {
        EXPECT_TRUE(inkOf(font, code).empty()) << code;
    }
}

TEST(GridFont, NumberBoxDigitsHoldTheFillInsideTheirCounters) {
    // The main menu's number icons and the explanation badges fill the counters of "4" and "6"
    // from these cell points.
    struct Seed {
        const char* digit;
        // Offsets from the top left pixel of the digit's cell, not page coordinates.
        int x, y;
    };
    // Each seed gets a fresh page, so the fill of one seed cannot make the next one pass.
    for (const Seed& seed : {Seed{"4", 3, 6}, Seed{"6", 4, 8}, Seed{"4", 2, 6}, Seed{"6", 4, 10}}) {
        Page page;
        page.setColour(8);
        page.printAt(2, 2, seed.digit, LineEnd::No); // the cell at (8, 16)
        // Fills with 9 up to the border colour 8, the colour the digit is drawn in. The seed (4,
        // 8) starts at page point (12, 24).
        page.floodFill(8 + seed.x, 16 + seed.y, 9, 8);
        EXPECT_EQ(page.attribute(8 + seed.x, 16 + seed.y), 9) << seed.digit;
        // The cell's top left pixel lies outside the digit. It stays 0 only if the outline has no
        // gap through which the fill could get out.
        EXPECT_EQ(page.attribute(8, 16), 0) << seed.digit << ": the fill leaked out";
    }
}

TEST(GridFont, ZeroIsOneOpenCounterUnlikeTheLetterO) {
    // A slash or dot inside the zero splits its counter: a fill from the upper left then stops
    // short of the lower right.
    Page page;
    page.setColour(8);
    page.printAt(2, 2, "0", LineEnd::No); // the cell at (8, 16)
    // Starts at cell point (2, 7). The points checked afterwards lie above it, to its lower right
    // and near the bottom, so all three turn 9 only if one connected area holds them.
    page.floodFill(8 + 2, 16 + 7, 9, 8);
    for (const auto& [x, y] : {std::pair{5, 10}, std::pair{3, 5}, std::pair{4, 12}}) {
        EXPECT_EQ(page.attribute(8 + x, 16 + y), 9) << "inside at " << x << "," << y;
    }
    EXPECT_EQ(page.attribute(8, 16), 0) << "the fill leaked out";
    // With no mark inside the zero, its outline alone has to set it apart from the letter.
    EXPECT_FALSE(sameGlyph(gridFont(), codeOf("0"), codeOf("O")));
}

TEST(Font31, TriangleSevenPointsLeftCentredOnRowThree) {
    const BitmapFont& font = fontNumbered(31);
    const Ink ink = inkOf(font, 7);
    EXPECT_EQ(ink.left, 0);
    EXPECT_EQ(ink.right, 4);
    EXPECT_EQ(ink.top, 0);
    EXPECT_EQ(ink.bottom, 6);
    // Row 3 runs through the tip and has ink in all five columns, which lets the arrow's shaft
    // continue it without a gap.
    for (int x = 0; x <= 4; ++x) {
        EXPECT_TRUE(font.pixel(7, x, 3)) << "row 3 is the full base-to-tip row, x " << x;
    }
    for (int y = 0; y <= 6; ++y) {
        EXPECT_EQ(font.pixel(7, 0, y), y == 3) << "only the tip touches column 0, y " << y;
        for (int x = 0; x <= 4; ++x) {
            // Rows y and 6 - y must match, so 0 pairs with 6 and 2 with 4; row 3 is its own mirror
            // image.
            EXPECT_EQ(font.pixel(7, x, y), font.pixel(7, x, 6 - y)) << x << "," << y;
        }
    }
}

// The pieces are drawn at different heights and must still meet. Triangle row 3 at y + 3, dash row
// 6 at y and corner row 7 at y - 1 all land on row y + 6, so moving any of these rows breaks the
// arrow.
TEST(Font31, EnterArrowPiecesJoinIntoOneArrow) {
    const BitmapFont& font = fontNumbered(31);
    EXPECT_EQ(inkOf(font, codeOf("─")).top, 6);
    EXPECT_EQ(inkOf(font, codeOf("─")).bottom, 6);
    const Ink corner = inkOf(font, codeOf("┘"));
    EXPECT_EQ(corner.bottom, 7);
    EXPECT_EQ(corner.left, 0);

    // The program draws 7 at (y + 3, x), "─" at (y, x + 4) and "┘" at (y - 1, x + 10).
    constexpr int W = 32, H = 20, x0 = 2, y0 = 4;
    // Large enough for a whole glyph box at each position: the furthest column is 12 + 15 = 27 of
    // 32 and the lowest row 7 + 11 = 18 of 20.
    std::vector<bool> canvas(static_cast<std::size_t>(W * H), false);
    // Only sets pixels and never clears them, so overlapping pieces add up as they do on the page.
    const auto stamp = [&](int code, int top, int left) {
        for (int y = 0; y < font.height; ++y) {
            for (int x = 0; x < 16; ++x) {
                if (font.pixel(code, x, y)) {
                    canvas[static_cast<std::size_t>((top + y) * W + left + x)] = true;
                }
            }
        }
    };
    stamp(7, y0 + 3, x0);
    stamp(codeOf("─"), y0, x0 + 4);
    stamp(codeOf("┘"), y0 - 1, x0 + 10);
    const auto at = [&](int x, int y) { return canvas[static_cast<std::size_t>(y * W + x)]; };
    const int shaftRow = y0 + 6;
    const int cornerColumn = x0 + 10 + corner.right;
    // From the tip at column 2 to the corner's right edge; the dash has to bridge the columns
    // between triangle and corner.
    for (int x = x0; x <= cornerColumn; ++x) {
        EXPECT_TRUE(at(x, shaftRow)) << "gap in the shaft at x " << x;
    }
    // The riser starts one row above y0, because the corner piece is drawn there.
    for (int y = y0 - 1; y <= shaftRow; ++y) {
        EXPECT_TRUE(at(cornerColumn, y)) << "gap in the riser at y " << y;
    }
}

TEST(Font31, KeyFrameIsAnElevenPixelSquareOutline) {
    const BitmapFont& font = fontNumbered(31);
    // The width equals the drawn size, so the frame brings no spacing of its own.
    EXPECT_EQ(font.widths[18], 11);
    for (int y = 0; y < font.height; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool inside = x <= 10 && y <= 10;
            // Everything but the border must be blank: the inside, where an arrow is drawn, and
            // the columns and rows past 10.
            const bool edge = inside && (x == 0 || x == 10 || y == 0 || y == 10);
            EXPECT_EQ(font.pixel(18, x, y), edge) << x << "," << y;
        }
    }
}

struct ArrowCase {
    const char* name;
    int code;
    int tipX, tipY; // the single pixel at the point
};

class KeyArrows : public testing::TestWithParam<ArrowCase> {};

TEST_P(KeyArrows, AreFilledSevenBySevenPointingTheirWay) {
    const ArrowCase& c = GetParam();
    const BitmapFont& font = fontNumbered(31);
    const Ink ink = inkOf(font, c.code);
    EXPECT_EQ(ink.left, 0);
    EXPECT_EQ(ink.right, 6);
    EXPECT_EQ(ink.top, 0);
    EXPECT_EQ(ink.bottom, 6);
    EXPECT_TRUE(font.pixel(c.code, 3, 3));
    EXPECT_TRUE(font.pixel(c.code, c.tipX, c.tipY));
    // True for left and right arrows, whose tip lies in column 0 or 6. The loop then walks down
    // that column; for up and down arrows it walks along the tip's row.
    const bool alongRow = c.tipX == 0 || c.tipX == 6;
    for (int i = 0; i <= 6; ++i) {
        if (i != 3) {
            // For the right arrow with its tip at (6, 3) this tests (6, 0) to (6, 6) without the
            // tip. For the up arrow, tip (3, 0), it tests (0, 0) to (6, 0).
            const int x = alongRow ? c.tipX : i, y = alongRow ? i : c.tipY;
            EXPECT_FALSE(font.pixel(c.code, x, y)) << "the point is one pixel, " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Font31, KeyArrows,
                         testing::Values(ArrowCase{"up_21", 21, 3, 0},
                                         ArrowCase{"down_22", 22, 3, 6},
                                         ArrowCase{"right_23", 23, 6, 3},
                                         ArrowCase{"left_24", 24, 0, 3}),
                         caseName<ArrowCase>);

TEST(PixelFonts, CircledRAndCAreDistinctRings) {
    for (int number : {31, 32, 34, 35}) {
        const BitmapFont& font = fontNumbered(number);
        EXPECT_FALSE(sameGlyph(font, 13, 14)) << number;
        for (int code : {13, 14}) {
            const Ink ink = inkOf(font, code);
            // Bounds are inclusive, so a difference of 5 means a ring at least 6 pixels wide, and
            // likewise high.
            EXPECT_GE(ink.right - ink.left, 5) << number << " " << code;
            EXPECT_GE(ink.bottom - ink.top, 5) << number << " " << code;
        }
    }
}

// Texts the screens place between fixed neighbours: their ink must end before `limitX`.
struct FitCase {
    // limitX is the first column the text must not touch. In the legend it is often the x of the
    // next text: "R2<>" must end before 266, where "F3/F4" begins.
    const char* name;
    int font, mode, x;
    const char* text;
    int limitX;
};

class TextFits : public testing::TestWithParam<FitCase> {};

TEST_P(TextFits, BeforeItsNeighbour) {
    const FitCase& c = GetParam();
    // Measures ink, not the advance, so blanks at the end of a text do not count against the
    // limit. The title at x = 35 may have its last pixel at 603 at most, 638 on the page.
    EXPECT_LT(c.x + runOf(c.font, c.mode, c.text).rightmostInk, c.limitX);
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, TextFits,
    testing::Values(
        FitCase{"menu_title", 31, 1, 35,
                " >>>>> Durchlasskurven (Bodediagramme) von RC/RL/LC - Hoch- und Tiefpässen <<<<< ",
                639},
        FitCase{"maker_before_circled_r", 31, 1, 220, "ein »Velmarquist", 328},
        FitCase{"legend_uges", 31, 1, 4, "Uges<>", 52},
        FitCase{"legend_r1", 31, 1, 95, "R1<>=", 133},
        FitCase{"legend_c1", 31, 1, 168, "C1<>", 199},
        FitCase{"legend_r2", 31, 1, 233, "R2<>", 266},
        FitCase{"legend_f3f4", 31, 1, 266, "F3/F4", 306},
        FitCase{"legend_c2", 31, 1, 310, "C2<>", 343},
        FitCase{"legend_f5f6", 31, 1, 343, "F5/F6", 382},
        FitCase{"legend_new_values", 31, 1, 387, "neue Werte:", 466},
        FitCase{"legend_f10", 31, 1, 466, "F10", 489},
        FitCase{"legend_menu", 31, 1, 492, "<┘=Menü", 552},
        FitCase{"wien_title", 34, 1, 85, ">>>>                   Wien-Glied                   <<<<",
                639},
        FitCase{"program_info", 35, 1, 5,
                "  und mit Berechnung der Ausgangsspannung und der Phasendrehung mit Darstellung "
                "der Durchlasskurven.  ",
                639},
        FitCase{"printing_hints", 32, 0, 5,
                "Die Auflösung der Programme ist VGA (640*480Pixel).  Ausdrucken einer "
                "Bildschirmseite: Bis Windows 98 mit der 'Druck'-Taste",
                639},
        FitCase{"printing_hints_table", 32, 0, 433, "<=  Velmarquist-Programm wird gestartet", 639},
        // Explanation screens: prose beside the sketch's axis labels, labels before their leader
        // lines, the scales before the page's frame.
        FitCase{"explain_rc_first_line", 35, 1, 25,
                "Der RC-Hochpass ist ein frequenzabhängiger Spannungs-    ", 362},
        FitCase{"explain_lc_first_line", 35, 1, 25,
                "Der LC-Hochpass ist ein stark bedämpfter Reihenschwing-", 360},
        FitCase{"explain_lc_formula_line", 35, 1, 5,
                "det ganz, wenn Rv nach folgender Formel dimensioniert wird:", 354},
        FitCase{"explain_lc_before_rv_arrow", 35, 1, 5,
                "Bei richtiger Dimensionierung des Rv ist die Flankensteilheit", 355},
        FitCase{"explain_rv_too_big_low_pass", 32, 1, 380, "Rv zu groß", 445},
        FitCase{"explain_rv_too_small_high_pass", 32, 1, 380, "Rv zu klein", 444},
        FitCase{"explain_rv_right_high_pass", 32, 1, 387, "Rv richtig", 444},
        FitCase{"explain_phase_scale", 32, 1, 607, "+180°", 639},
        FitCase{"explain_frequency_axis", 32, 1, 365,
                "10         100          1k        10k  → f 100kHz", 639}),
    caseName<FitCase>);

TEST(Font32, SquareRootHalfFillsTheGapOfTheF1Line) {
    // "U2 noch         der Eingangsspannung ..." (font 35 from x = 5) leaves a gap for "1/√2"
    // (font 32 at x = 57): it must clear both words, with room on either side.
    const int nochEnd = 5 + runOf(35, 1, "U2 noch").rightmostInk;
    // The advance of everything before the "d" gives its pen position, and the left bound of its
    // ink the first pixel seen. Each blank in the gap counts 4, width 3 plus mode 1.
    const int derStart =
        5 + runOf(35, 1, "U2 noch         ").advance + inkOf(fontNumbered(35), codeOf("d")).left;
    const int fractionStart = 57 + inkOf(fontNumbered(32), codeOf("1")).left;
    const int fractionEnd = 57 + runOf(32, 1, "1/√2").rightmostInk;
    // A distance of 3 between inked columns leaves two empty columns, the least room accepted on
    // either side.
    EXPECT_GE(fractionStart - nochEnd, 3);
    EXPECT_GE(derStart - fractionEnd, 3);
}

TEST(Font31, CircledRSitsBetweenTheMakersNameAndTheGuillemet) {
    const BitmapFont& font = fontNumbered(31);
    const int markEnd = 328 + inkOf(font, 13).right;
    // The blanks after the name make room for the mark, 5 pixels each in this font and mode, so a
    // narrower blank would push the guillemet into it.
    const int guillemetStart =
        220 + runOf(31, 1, "ein »Velmarquist  ").advance + inkOf(font, codeOf("«")).left;
    EXPECT_LT(markEnd, guillemetStart);
}

// The Wien description adds degree signs in font 32 right after numbers of its font-35 lines,
// at fixed positions: the numbers must end just before them.
struct DegreeCase {
    const char* name;
    const char* lineUpToTheNumber; // font 35, mode 0, from x = 4
    // The pen position of the sign; its first inked column may lie further right.
    int degreeX;
};

class DegreeSigns : public testing::TestWithParam<DegreeCase> {};

TEST_P(DegreeSigns, FollowTheirNumbers) {
    const DegreeCase& c = GetParam();
    // In the case with two numbers the first degree sign is part of the line, but font 35 skips it
    // without moving the pen; only the blanks after it make room for the drawn sign.
    const TextRun run = runOf(35, 0, c.lineUpToTheNumber);
    const int degreeInk = c.degreeX + inkOf(fontNumbered(32), codeOf("°")).left;
    // Together with the next check the sign must start 1 to 3 columns after the number's last
    // pixel, so at most two empty columns separate them.
    EXPECT_LT(4 + run.rightmostInk, degreeInk);
    EXPECT_LE(degreeInk - (4 + run.rightmostInk), 3) << "the sign stands apart from its number";
}

INSTANTIATE_TEST_SUITE_P(
    Font35, DegreeSigns,
    testing::Values(
        DegreeCase{"zero_at_fo",
                   "passcharakteristik. Die Phasendrehung von U2 zu Uges ist bei f = fo immer 0",
                   363},
        DegreeCase{"plus_ninety", "ist der Phasenwinkel positiv bis gegen +90", 205},
        DegreeCase{"minus_ninety",
                   "ist der Phasenwinkel positiv bis gegen +90°    und bei f > fo ist phi negativ "
                   "bis gegen -90",
                   414},
        DegreeCase{"zero_fed_back", "der größten Amplitude und mit phi = 0", 181}),
    caseName<DegreeCase>);

} // namespace
} // namespace graphics
