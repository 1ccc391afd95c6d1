/*
 * Checks the texts and positions that label the result screen: the summary line with the component
 * values, the columns and rows of the cutoff and voltage labels, and the side on which the
 * schematic is placed. The functions under test return strings and numbers, so nothing is drawn.
 * The tables lean on the limits, where a label would otherwise leave the page or a line outgrow
 * its row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "graphics/Cp437.h"
#include "results/BodeFrame.h"
#include "results/ResultMarks.h"
#include "tests/FilterKindOf.h"

namespace results {
namespace {

// The expected line is compared character for character, so its blanks count as much as its
// digits.
struct SummaryCase {
    const char* name;
    int kind;
    state::ValueTexts texts;
    float U1;
    int column;
    const char* line;
};

// Takes number and prefix in pairs, in the order R, L, C; an empty pair is a component the kind
// does not use. Typed numbers come without a leading blank, while computed ones such as "
// 628.3185" bring their own.
state::ValueTexts texts(std::string r, std::string rPrefix, std::string l, std::string lPrefix,
                        std::string c, std::string cPrefix) {
    state::ValueTexts t;
    t.rText = std::move(r), t.rPrefix = std::move(rPrefix);
    t.lText = std::move(l), t.lPrefix = std::move(lPrefix);
    t.cText = std::move(c), t.cPrefix = std::move(cPrefix);
    return t;
}

class SummaryLine : public testing::TestWithParam<SummaryCase> {};

TEST_P(SummaryLine, AssemblesTheDialogTextsWithTheirBlanks) {
    const SummaryCase& c = GetParam();
    EXPECT_EQ(summaryLine(kindOf(c.kind), c.texts, c.U1), c.line);
    EXPECT_EQ(summaryColumn(kindOf(c.kind)), c.column);
}

// The blank before a prefix depends on the kind: L reads "47µH" in an RL line but "10 mH" in an LC
// one. U1 keeps a place for its sign, hence two blanks in "U1 =  10 V" and one in "U1 = -3 V".
INSTANTIATE_TEST_SUITE_P(
    Results, SummaryLine,
    testing::Values(
        SummaryCase{"rc_low_pass_typed", 1, texts("1", "k", "", "", "100", "n"), 10, 7,
                    " RC-Tiefpass : R = 1 kΩ   ,  C = 100 nF ,  U1 =  10 V"},
        // Without a prefix the blank that stands before it remains.
        SummaryCase{"rc_high_pass_computed_r_without_prefix", 2,
                    texts(" 628.3185", "", "", "", "22", "n"), 7.5F, 7,
                    " RC-Hochpass : R =  628.3185 Ω   ,  C = 22 nF ,  U1 =  7.5 V"},
        SummaryCase{"rl_low_pass_prefix_joined", 3, texts("100", "", "47", "µ", "", ""), 12, 7,
                    " RL-Tiefpass : R = 100 Ω   ,  L = 47µH ,  U1 =  12 V"},
        SummaryCase{"rl_high_pass", 4, texts("1", "k", " 15.91549", "m", "", ""), 5, 7,
                    " RL-Hochpass : R = 1 kΩ   ,  L =  15.91549mH ,  U1 =  5 V"},
        SummaryCase{"lc_low_pass", 5, texts(" 141.4214", "", "10", "m", "1", "µ"), 10, 4,
                    " LC-Tiefpass: Rv =  141.4214 Ω ,  L = 10 mH ,  C = 1 µF ,  U1 =  10 V"},
        SummaryCase{"lc_high_pass_negative_u1", 6, texts("2", "k", "100", "m", "47", "n"), -3, 4,
                    " LC-Hochpass: Rv = 2 kΩ ,  L = 100 mH ,  C = 47 nF ,  U1 = -3 V"}),
    [](const auto& row) { return std::string(row.param.name); });

// Long typed numbers, seven-digit computed ones and a U1 in exponent form would make lines of up
// to 300 characters: the numbers lose digits until the line fits its row, and U1 stays at its end.
TEST(SummaryLine, NeverLongerThanItsRow) {
    // A shortened number gains the leading blank of a computed one: forty zeros and a 1 come out
    // as "C =  1 nF", where a typed "1" would give "C = 1 nF".
    const struct {
        int kind;
        state::ValueTexts texts;
        float U1;
        const char* shown; // a piece as the shorter numbers show it
    } cases[] = {
        {6, texts(" 9.999999E+08", "", " 1.234567E-05", "m", std::string(40, '0') + "1", "n"),
         -1.234567E-30F, "C =  1 nF"},
        {5, texts(" 447.2136", "", " 10.13212", "m", " 1.013212", "µ"), 12.5F, "U1 =  12.5 V"},
        {3, texts(std::string(250, '0') + "4.7", "k", " 15.91549", "m", "", ""), 999.9F,
         "R =  4.7 kΩ"},
        {1, texts(" 1.591549", "k", "", "", "3." + std::string(70, '0'), "p"), 10, "C =  3 pF"},
    };
    for (const auto& c : cases) {
        const std::string line = summaryLine(kindOf(c.kind), c.texts, c.U1);
        // Counted after conversion to one byte per character, because Ω and µ take two bytes each
        // in UTF-8 and would make the line seem too long.
        EXPECT_LE(graphics::toCp437(line)->size(), 80U) << line;
        EXPECT_TRUE(line.ends_with(" V")) << line;
        EXPECT_NE(line.find(c.shown), std::string::npos) << c.shown << " in " << line;
    }
}

TEST(MarkLabels, ColumnPutsTheEqualsSignOverTheMarkAndStaysOnThePage) {
    const float inf = std::numeric_limits<float>::infinity();
    // The equals sign is the label's fourth character, so the label starts three columns before
    // the mark: 44 - 3 = 41. The right limit 67 leaves 14 characters up to column 80. Zero and
    // infinite frequencies must end at the limits too.
    const struct {
        float hertz;
        int column;
    } cases[] = {
        {1591.549F, 41}, // x = 349.5 lies in column 44
        {100000.0F, 67}, // column 75 would run the label past the row
        {10.63F, 1},     {10.0F, 1}, {0.5F, 1}, {0.0F, 1}, {inf, 67},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(markLabelColumn(frequencyToX(c.hertz)), c.column) << c.hertz;
    }
    // NaN compares false with both limits and converting it to int is undefined, so it needs a
    // defined column of its own.
    EXPECT_EQ(markLabelColumn(std::numeric_limits<float>::quiet_NaN()), 1);
}

TEST(MarkLabels, UgRowFollowsTheLineAndNeverReachesTheLastRow) {
    // The argument is the line's height in pixels above the zero line, 123.74 for 10 V. A negative
    // U1 puts the line below zero, so the row grows past 20; the results stay within 1 to 29.
    const struct {
        float U1;
        int row;
    } cases[] = {{10, 10}, {5, 15}, {0.1F, 20}, {18.8F, 1}, {30, 1}, {-8.4F, 29}, {-50, 29}};
    for (const auto& c : cases) {
        EXPECT_EQ(ugLabelRow(17.5F * c.U1 / std::sqrt(2.0F)), c.row) << c.U1;
    }
}

TEST(ResultPlacement, SchematicGoesToTheHalfAwayFromTheCutoff) {
    // 1000 Hz lies at x = 20 + 65 ln(100) = 319, the middle of the page, and still counts as the
    // left half, so the schematic goes right; 1000.1 Hz sends it left. For RC and RL, drawing and
    // labels shift together: 429 - (-3) = 432 pixels are 54 columns of 8, as are 59 - 5. The LC
    // kinds have positions of their own.
    const struct {
        int kind;
        float fg;
        float originX, labelColumn, panelLeft, panelRight;
    } cases[] = {
        {1, 1000.0F, 429, 59, 447, 638}, {4, 999.0F, 429, 59, 447, 638},
        {2, 1000.1F, -3, 5, 22, 214},    {3, 100000.0F, -3, 5, 22, 214},
        {5, 1000.0F, 408, 56, 437, 638}, {6, 1591.0F, -11, 4, 21, 214},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " fg " << c.fg);
        const ResultPlacement r = resultPlacement(kindOf(c.kind), c.fg);
        EXPECT_EQ(r.placement.originX, c.originX);
        EXPECT_EQ(r.placement.originY, 178);
        EXPECT_EQ(r.placement.labelRow, 15);
        EXPECT_EQ(r.placement.labelColumn, c.labelColumn);
        EXPECT_EQ(r.panelLeft, c.panelLeft);
        EXPECT_EQ(r.panelRight, c.panelRight);
    }
}

} // namespace
} // namespace results
