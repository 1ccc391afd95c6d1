/*
 * Runs drawing strings on a page and checks the picture, the pen and the macro's angle, colour and
 * scale. The pen belongs to the page, while the other three belong to the DrawMacro and last from
 * one run to the next. run returns nothing on success, or an error with the byte position where it
 * stopped; commands before that place keep their effect and later ones have none. The tables cover
 * single commands and errors, and a random test checks the same rules on mixed input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/DrawMacro.h"
#include "tests/PurePage.h"

namespace graphics {
namespace {

using Page = tests::PurePage;

constexpr PenPosition Start{355, 415};
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct Segment {
    int x1, y1, x2, y2;
    int colour = 15;
};

// What the page must look like: exactly these lines, nothing else.
std::unique_ptr<Page> pageWith(const std::vector<Segment>& segments) {
    auto page = std::make_unique<Page>();
    for (const Segment& s : segments) {
        // The expected picture comes from plotLine directly, so a wrong end point worked out by
        // the macro shows up as a difference.
        page->plotLine(s.x1, s.y1, s.x2, s.y2, s.colour);
    }
    return page;
}

// refs holds the values for the = signs in text, taken from left to right. segments, pen, angle
// and colour describe the state after the run.
struct DrawCase {
    const char* name;
    const char* text;
    std::vector<double> refs;
    std::vector<Segment> segments;
    PenPosition pen;
    int angle = 0;
    int colour = 15;
};

class DrawStrings : public testing::TestWithParam<DrawCase> {};

TEST_P(DrawStrings, DrawExactlyTheseLines) {
    const DrawCase& c = GetParam();
    auto page = std::make_unique<Page>();
    page->setPen(Start);
    DrawMacro draw;

    EXPECT_EQ(draw.run(*page, c.text, c.refs), std::nullopt);

    EXPECT_TRUE(page->attributes() == pageWith(c.segments)->attributes());
    // Both pages are drawn with page code, so an end pixel missing from both would go unnoticed
    // above. This check looks for it directly.
    for (const Segment& s : c.segments) {
        EXPECT_EQ(page->attribute(s.x2, s.y2), s.colour) << "far end " << s.x2 << "," << s.y2;
    }
    EXPECT_EQ(page->pen(), c.pen);
    EXPECT_EQ(draw.angleDegrees(), c.angle);
    EXPECT_EQ(draw.colour(), c.colour);
}

// A length is turned counterclockwise and rounded: 8 at 195 degrees is -7.7 across and 2.1 down,
// so the barb ends at (347, 417), and N puts the pen back. Scale 4 is one pixel per unit; S3 makes
// -5 into -3.75, cut to -3. Colours keep their low four bits, so 20 gives 4 and 24 gives 8. Refs
// round half to even: 37.5 becomes 38, 36.5 becomes 36. A sign before the x of M, or a negative
// ref there, makes the move relative.
INSTANTIATE_TEST_SUITE_P(
    DrawMacro, DrawStrings,
    testing::Values(
        DrawCase{"barb_195", "TA195NR8", {}, {{355, 415, 347, 417}}, Start, 195},
        DrawCase{"barb_165", "TA165NR8", {}, {{355, 415, 347, 413}}, Start, 165},
        DrawCase{"barb_240", "TA240NR8", {}, {{355, 415, 351, 422}}, Start, 240},
        DrawCase{"barb_210", "TA210NR8", {}, {{355, 415, 348, 419}}, Start, 210},
        DrawCase{"blind_diagonal", "TA0BG40", {}, {}, {315, 455}},
        DrawCase{"root_sign",
                 "BM100,404TA280R9TA70R16TA0R66",
                 {},
                 {{100, 404, 102, 413}, {102, 413, 107, 398}, {107, 398, 173, 398}},
                 {173, 398}},
        DrawCase{"no_update_keeps_start",
                 "NL85R50",
                 {},
                 {{355, 415, 270, 415}, {355, 415, 405, 415}},
                 {405, 415}},
        DrawCase{"blind_survives_separator", "B;U10", {}, {}, {355, 405}},
        DrawCase{
            "flags_cleared_by_colour", "BC4R2", {}, {{355, 415, 357, 415, 4}}, {357, 415}, 0, 4},
        DrawCase{"full_turn_is_zero", "TA360R5", {}, {{355, 415, 360, 415}}, {360, 415}},
        DrawCase{"minus_full_turn_is_zero", "TA-360R5", {}, {{355, 415, 360, 415}}, {360, 415}},
        DrawCase{"turn_counterclockwise_lower_case",
                 "ta90r5",
                 {},
                 {{355, 415, 355, 410}},
                 {355, 410},
                 90},
        DrawCase{"blanks_inside_ta_and_before_numbers",
                 " T\tA 90 ;\n R 5",
                 {},
                 {{355, 415, 355, 410}},
                 {355, 410},
                 90},
        DrawCase{"defaults_of_one",
                 "EFGHU",
                 {},
                 {{355, 415, 356, 414},
                  {356, 414, 357, 415},
                  {357, 415, 356, 416},
                  {356, 416, 355, 415},
                  {355, 415, 355, 414}},
                 {355, 414}},
        DrawCase{"signed_length", "D-3", {}, {{355, 415, 355, 412}}, {355, 412}},
        DrawCase{"absolute_move_draws", "M10,20", {}, {{355, 415, 10, 20}}, {10, 20}},
        DrawCase{"relative_move", "M+10,-5", {}, {{355, 415, 365, 410}}, {365, 410}},
        DrawCase{"relative_move_minus_x", "BM-10,5", {}, {}, {345, 420}},
        DrawCase{"relative_move_turns", "TA90BM+10,0", {}, {}, {355, 405}, 90},
        DrawCase{"absolute_move_ignores_turn_and_scale", "TA90S8BM10,20", {}, {}, {10, 20}, 90},
        DrawCase{"scale_doubles", "S8R5", {}, {{355, 415, 365, 415}}, {365, 415}},
        DrawCase{"scale_truncates_toward_zero", "S3BR-5", {}, {}, {352, 415}},
        DrawCase{"right_angles", "A1BR5A2BR5", {}, {}, {350, 410}, 180},
        DrawCase{"colour_low_bits", "C20R1", {}, {{355, 415, 356, 415, 4}}, {356, 415}, 0, 4},
        DrawCase{"colour_ref_63", "C=", {63}, {}, Start, 0, 15},
        DrawCase{"colour_ref_24", "C=;", {24}, {}, Start, 0, 8},
        DrawCase{"angle_ref_half_up_to_even", "TA=", {37.5}, {}, Start, 38},
        DrawCase{"angle_ref_half_down_to_even", "TA=", {36.5}, {}, Start, 36},
        DrawCase{"refs_taken_in_order", "C=BR=", {4, 2.5}, {}, {357, 415}, 0, 4},
        DrawCase{"negative_ref_makes_m_relative", "BM=,=", {-10, 5}, {}, {345, 420}},
        DrawCase{"positive_ref_makes_m_absolute", "BM=,=", {10, 5}, {}, {10, 5}}),
    [](const auto& row) { return std::string(row.param.name); });

struct ErrorCase {
    const char* name;
    const char* text;
    std::vector<double> refs;
    // Counted in bytes from 0; it equals the text's length when something is missing at the end.
    std::size_t position;
    PenPosition pen = Start; // where the commands before the error left it
};

class DrawErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(DrawErrors, StopWhereTheStringGoesWrong) {
    const ErrorCase& c = GetParam();
    auto page = std::make_unique<Page>();
    page->setPen(Start);
    DrawMacro draw;

    const std::optional<DrawError> error = draw.run(*page, c.text, c.refs);

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->position, c.position) << error->message;
    EXPECT_FALSE(error->message.empty());
    EXPECT_EQ(page->pen(), c.pen);
    // No row sets angle, colour or scale successfully, so the starting values must still stand: a
    // refused command may not leave half its effect.
    EXPECT_EQ(draw.angleDegrees(), 0);
    EXPECT_EQ(draw.colour(), 15);
    EXPECT_EQ(draw.scale(), 4);
}

// The position names the part that is wrong. A bad number is reported where it begins, so "TA361"
// gives 2 and "TA -361" gives 3, behind the blank. A missing ref is reported at its =, an unknown
// letter at the letter. When the number is fine but the pen would leave the 16-bit range, the
// command letter is named: in "BM32767,0BR1" that is the R at 10. N does not excuse such a move
// although the pen would come back. 32767.5 rounds to 32768, one too many.
INSTANTIATE_TEST_SUITE_P(
    DrawMacro, DrawErrors,
    testing::Values(
        ErrorCase{"unknown_letter_after_a_move", "BR5X;BU5", {}, 3, {360, 415}},
        ErrorCase{"utf8_byte", "Ω", {}, 0}, ErrorCase{"t_without_a", "T5", {}, 0},
        ErrorCase{"angle_beyond_full_turn", "TA361", {}, 2},
        ErrorCase{"angle_below_minus_full_turn", "TA -361", {}, 3},
        ErrorCase{"colour_missing", "C", {}, 1}, ErrorCase{"colour_has_no_sign", "C-1", {}, 1},
        ErrorCase{"colour_beyond_16_bits", "C65536", {}, 1}, ErrorCase{"scale_zero", "S0", {}, 1},
        ErrorCase{"scale_too_big", "S256", {}, 1}, ErrorCase{"right_angles_only_to_3", "A4", {}, 1},
        ErrorCase{"m_without_comma", "BM5;5", {}, 3}, ErrorCase{"m_without_y", "BM5,", {}, 4},
        ErrorCase{"m_without_x", "BM,5", {}, 2}, ErrorCase{"sign_without_digits", "U-", {}, 2},
        ErrorCase{"length_beyond_16_bits", "U32768", {}, 1},
        ErrorCase{"missing_ref", "BR=BR=", {3}, 5, {358, 415}},
        ErrorCase{"nan_ref", "R=", {NaN}, 1},
        ErrorCase{"infinite_ref", "R=", {std::numeric_limits<double>::infinity()}, 1},
        ErrorCase{"ref_rounds_out_of_range", "R=", {32767.5}, 1},
        ErrorCase{"negative_ref_for_colour", "C=", {-1}, 1},
        ErrorCase{"pen_leaves_16_bits", "BM32767,0BR1", {}, 10, {32767, 0}},
        ErrorCase{"pen_leaves_16_bits_even_with_n", "NU-32768", {}, 1}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DrawMacro, NothingIsDrawnAfterAnError) {
    Page page;
    page.setPen(Start);
    DrawMacro draw;
    ASSERT_TRUE(draw.run(page, "R5TA400R5U5"));
    // The R5 ahead of the bad angle stays drawn; neither the second R5 nor U5 may add a pixel.
    EXPECT_TRUE(page.attributes() == pageWith({{355, 415, 360, 415}})->attributes());
}

TEST(DrawMacro, StateLastsFromOneStringToTheNext) {
    Page page;
    page.setPen(Start);
    DrawMacro draw;
    ASSERT_FALSE(draw.run(page, "C4TA90S8"));
    ASSERT_FALSE(draw.run(page, "BR5"));
    // Scale 8 doubles the 5 to 10 and the angle of 90 turns it upwards, so y goes from 415 to 405.
    EXPECT_EQ(page.pen(), (PenPosition{355, 405}));

    draw.reset();
    EXPECT_EQ(draw.colour(), 15);
    EXPECT_EQ(draw.angleDegrees(), 0);
    EXPECT_EQ(draw.scale(), 4);
}

TEST(DrawMacro, ContinuesFromThePenOfTheLastPrimitive) {
    Page page;
    DrawMacro draw;
    // circle leaves the pen at its centre, and the macro starts from there: 100 + 3 gives 103.
    page.circle(100, 50, 10, 2);
    ASSERT_FALSE(draw.run(page, "BR3"));
    EXPECT_EQ(page.pen(), (PenPosition{103, 50}));
}

// Random strings, mostly of well-formed commands with wild numbers, some of loose characters and
// bytes beyond the command set. Whatever they hold, the run ends, the state stays in range, and
// text after an error changes nothing.
TEST(DrawMacro, RandomStringsNeverBreakIt) {
    // The seed is fixed, so a failing round comes back with the same text on the next run.
    const unsigned seed = 20240611U;
    std::cout << "DrawMacro fuzz seed " << seed << "\n";
    std::mt19937 random(seed);
    auto pick = [&](std::string_view from) { return from[random() % from.size()]; };
    auto number = [&](int limit) {
        // There are 2 * limit + 1 values from -limit to limit. Some that are not negative get a
        // plus, which makes the x of an M relative.
        const int n = static_cast<int>(random() % static_cast<unsigned>(2 * limit + 1)) - limit;
        return (n >= 0 && random() % 3 == 0 ? "+" : "") + std::to_string(n);
    };
    auto token = [&]() -> std::string {
        switch (random() % 10) {
        case 0:
        case 1:
        case 2:
            // About one command in four goes without a number and falls back to the length of one.
            return std::string(1, pick("UDLREFGHudlrefgh")) + (random() % 4 ? number(500) : "");
        case 3:
            return std::string(random() % 2 ? "B" : "N") + pick("UDLREFGH");
        case 4:
            return std::string(random() % 2 ? "TA" : "ta") + number(400);
        case 5:
            return std::string(random() % 2 ? "BM" : "M") + number(800) + "," + number(800);
        case 6:
            // Up to 300 either way is mostly too much for A, which ends at 3, and sometimes for S,
            // which ends at 255, so many texts stop in the middle.
            return std::string(1, pick("CSAcsa")) + number(300);
        case 7:
            return std::string(1, pick(";, \t\n="));
        case 8:
            return number(99999);
        default:
            return std::string(1, pick("XPT+-=M,\xCE\xA9\x80"));
        }
    };
    auto randomText = [&](std::size_t maxTokens) {
        std::string text;
        for (std::size_t n = random() % (maxTokens + 1); n > 0; --n) {
            text += token();
        }
        return text;
    };
    // Mixes usable refs with ones that must be refused: 32767.5 rounds out of range, -361 is too
    // much for TA, and NaN and infinity have no whole number at all.
    const std::vector<double> refPool = {0,
                                         1,
                                         -1,
                                         2.5,
                                         37.5,
                                         63,
                                         360,
                                         -361,
                                         32767.5,
                                         70000,
                                         1e300,
                                         NaN,
                                         std::numeric_limits<double>::infinity()};

    // Reused pages: opening one is cheaper than building one, and the fuzz runs thousands.
    auto page = std::make_unique<Page>();
    auto longer = std::make_unique<Page>();
    int stoppedInside = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::string text = randomText(12);
        std::vector<double> refs;
        // With at most three refs, a text holding more = signs also reaches the missing ref error.
        for (std::size_t n = random() % 4; n > 0; --n) {
            refs.push_back(refPool[random() % refPool.size()]);
        }
        SCOPED_TRACE("round " + std::to_string(round) + " text \"" + text + "\"");

        page->open();
        // A new macro each round ties a failure to that round's text and refs alone.
        DrawMacro draw;
        const std::optional<DrawError> error = draw.run(*page, text, refs);
        EXPECT_LE(draw.colour(), 15);
        EXPECT_GE(draw.colour(), 0);
        EXPECT_LE(std::abs(draw.angleDegrees()), 359);
        EXPECT_GE(draw.scale(), 1);
        EXPECT_LE(draw.scale(), 255);
        // An error at the very end, as for "C" without its number, is not followed up: added text
        // would start at just that place and could change the outcome.
        if (!error || error->position >= text.size()) {
            EXPECT_TRUE(!error || error->position == text.size());
            continue;
        }
        ++stoppedInside;
        // The second run gets the same refs and the same text with more behind it. As the first
        // run stopped inside the text, this one has to stop at the same byte with the same pen,
        // state and picture.
        longer->open();
        DrawMacro drawLonger;
        const std::optional<DrawError> again =
            drawLonger.run(*longer, text + ";" + randomText(6), refs);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(again->position, error->position);
        EXPECT_EQ(longer->pen(), page->pen());
        EXPECT_EQ(drawLonger.colour(), draw.colour());
        EXPECT_EQ(drawLonger.angleDegrees(), draw.angleDegrees());
        EXPECT_EQ(drawLonger.scale(), draw.scale());
        EXPECT_TRUE(longer->attributes() == page->attributes());
    }
    // Shows how many rounds reached the comparison of the two runs; at 0 that half of the test
    // would have checked nothing.
    std::cout << "stopped inside " << stoppedInside << "\n";
}

} // namespace
} // namespace graphics
