/*
 * Runs the LC dialog from scripted keys and checks the values it stores, the cells it prints, the
 * questions it asks and the beeps it sounds. Each LcCase holds the keys and only those
 * expectations that matter to it; the single parameterised test checks them against the text log,
 * the tones and the program's lastCase. withRv completes a key sequence with the Rv and U1
 * entries. A separate test covers the formulas and root signs in the lower panel.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "filters/Dialogs.h"
#include "graphics/NumberFormat.h"
#include "results/Schematic.h"
#include "state/ColourSlots.h"
#include "state/FilterCase.h"
#include "tests/FilterKindOf.h"
#include "tests/filters/DialogHarness.h"

namespace filters {
namespace {

using harness::Cells;
using harness::Keys;
namespace slot = state::slot;

constexpr std::string_view Question = "═══> Rv kleiner wählen ?  j/n";
constexpr std::string_view ExplanationFirstLine = "Wenn Sie den oben berechneten Idealwert für Rv";

// The menu page as the filter section hands it over: schematic drawn, DRAW colour left at 25.
harness::Run runLc(const Keys& keys, int kind) {
    return harness::runOnDialogPage(
        keys, [kind](state::Program& p) { harness::runFilterDialog(p, kindOf(kind)); });
}

// Mode "f": C and L typed.
Keys modeF(std::string_view c, std::string_view l) {
    Keys k;
    k.key("f").entry(c, "n").entry(l, "m");
    return k;
}

// Many rows extend this sequence. withRv takes its keys by value, so appending to the copy leaves
// this one unchanged.
const Keys Example = modeF("100", "10");

// Counts only prints whose whole text matches, so a longer line that merely contains the text does
// not add to the number.
int printCount(const std::vector<graphics::TextRecord>& log, std::string_view text) {
    int n = 0;
    for (const graphics::TextRecord& r : log) {
        n += r.kind == graphics::TextRecord::Kind::Print && r.text == text ? 1 : 0;
    }
    return n;
}

struct Range {
    float lo, hi;
};

// The rows use designated initialisers, which must follow the declaration order, so a new field
// has to be placed with that in mind. A range left empty is not checked, while questions,
// explanations and abandoned are checked in every row through their defaults.
struct LcCase {
    const char* name;
    Keys keys;
    int kind = 5;
    bool abandoned = false;
    std::vector<Cells> cells = {};
    std::optional<Range> R = {}, L = {}, C = {}, fg = {};
    int questions = 0;    // damping questions asked, each with one beep
    int explanations = 1; // times the ideal Rv was explained (the Rv entry was asked)
    // A row that sets rText must set rPrefix as well, because both are compared as soon as rText
    // is not null.
    const char* rText = nullptr;
    const char* rPrefix = nullptr;
    int resultSlot = slot::Wires; // colour of the U1 entry and the results
};

void PrintTo(const LcCase& c, std::ostream* os) {
    *os << c.name;
}

void expectIn(const std::optional<Range>& range, float value, const char* what) {
    if (range) {
        EXPECT_GE(value, range->lo) << what;
        EXPECT_LE(value, range->hi) << what;
    }
}

class LcDialog : public testing::TestWithParam<LcCase> {};

TEST_P(LcDialog, SettlesTheValuesAndShowsThem) {
    const LcCase& c = GetParam();
    const harness::Run run = runLc(c.keys, c.kind);
    // Either ending is accepted here, so that a dialog stuck for want of keys is reported as such
    // before the finer checks run.
    ASSERT_TRUE(run.outcome.returned || run.outcome.abandoned) << "still waiting for keys";
    EXPECT_EQ(run.outcome.abandoned, c.abandoned);
    const state::Program& p = run.program();
    harness::expectCells(run, c.cells);
    expectIn(c.R, p.lastCase.R, "R");
    expectIn(c.L, p.lastCase.L, "L");
    expectIn(c.C, p.lastCase.C, "C");
    expectIn(c.fg, p.lastCase.fg, "fg");
    if (c.rText) {
        EXPECT_EQ(p.lastCase.texts.rText, c.rText);
        EXPECT_EQ(p.lastCase.texts.rPrefix, c.rPrefix);
    }
    EXPECT_EQ(printCount(run.log(), Question), c.questions);
    EXPECT_EQ(printCount(run.log(), ExplanationFirstLine), c.explanations);
    int beeps = 0;
    for (const platform::ToneRecord& t : run.result.tones) {
        // The expected record copies the tick of the actual one, which leaves the time of the beep
        // out of the comparison.
        EXPECT_EQ(t, (platform::ToneRecord{t.tick, 800, 3})) << "only the damping beep sounds";
        ++beeps;
    }
    EXPECT_EQ(beeps, c.questions);
    if (run.outcome.returned) {
        // Holds for every returning row because they all type 10 for U1; the rows with 0 or abc
        // abandon. A returning row with another voltage would need its own expectation here.
        EXPECT_EQ(p.lastCase.U1, 10.0F);
        EXPECT_EQ(state::u1Pixels(p.lastCase), 175.0F);
        for (const graphics::TextRecord& r : run.log()) {
            if (r.rowOrY == 19 && r.columnOrX == 9 && r.text == "→") {
                // Only the low four bits of the slot's colour are compared with the attribute.
                // Rows that keep a too large Rv expect the arrow in the ResonanceMark colour
                // instead of the Wires one.
                EXPECT_EQ(r.attribute, p.colour(c.resultSlot) & 15) << "U1 arrow colour";
            }
        }
    }
}

Keys withRv(Keys k, std::initializer_list<const char*> rvKeys, const char* u1 = "10") {
    // The word Enter stands for the key and other strings are typed as text. {"2", "Enter", "k",
    // "Enter", "n"} therefore gives 2, the prefix k and the answer n, before U1 follows. The
    // string_view makes this a comparison of characters, not of pointers.
    for (const char* text : rvKeys) {
        if (std::string_view(text) == "Enter") {
            k.enter();
        } else {
            k.type(text);
        }
    }
    k.type(u1).enter();
    return k;
}

const float Ideal = 447.2136F;
// sqrt(2) * 316.228 Ohm for 100 nF and 10 mH, with a milliohm of room for float rounding.
const Range IdealR{Ideal - 0.001F, Ideal + 0.001F};

// Where a component is computed, L = 1 / ((2 * pi * 5000)^2 * 100e-9) = 10.132 mH, and C follows
// the same way. Rows that abandon before the Rv entry expect no explanation; the U1 rows keep the
// default of one. An unusable Rv is asked again only after its prefix, which is why abc is
// followed by k. The 1E-18 Hz row computes about 2.5e37 F, which fits a float, but the same value
// in microfarads does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, LcDialog,
    testing::Values(
        LcCase{.name = "f 100 nF 10 mH ideal Rv",
               .keys = withRv(Example, {"Enter"}),
               .cells = {{14, 8, "  100.0 "},
                         {16, 8, "   10.0 "},
                         {18, 4, "fres =  5.03kHz"},
                         {13, 51, "  447.2Ω"},
                         {25, 43, "  447Ω"},
                         {26, 43, "  447Ω"},
                         {12, 10, "  447.2Ω"},
                         {19, 8, "   10.0 "},
                         {18, 45, "fg =  5.03kHz"},
                         {18, 62, "Ug =  7.07V"},
                         {19, 60, "Ures =  7.07V"}},
               .R = IdealR,
               .fg = Range{5027, 5039},
               .rText = " 447.2136",
               .rPrefix = ""},
        LcCase{.name = "l 100 nF 5 kHz",
               .keys = withRv(Keys{}.key("l").entry("100", "n").entry("5", "k"), {"Enter"}),
               .cells = {{14, 8, "  100.0 "}, {16, 10, " 10.13"}, {16, 16, "m"}},
               .L = Range{10.132e-3F, 10.133e-3F}},
        LcCase{.name = "c high-pass 10 mH 5 kHz",
               .keys = withRv(Keys{}.key("c").entry("10", "m").entry("5", "k"), {"Enter"}),
               .kind = 6,
               .cells = {{14, 9, "101.321"}, {14, 16, "n"}, {18, 4, "fres =  5.00kHz"}},
               .C = Range{101.32e-9F, 101.33e-9F},
               .fg = Range{4990, 5010}},
        LcCase{.name = "Rv 2 k then n keeps it",
               .keys = withRv(Example, {"2", "Enter", "k", "Enter", "n"}),
               .cells = {{12, 8, "     2.0k"}, {18, 45, "fg =  0.82kHz"}},
               .R = Range{2000, 2000},
               // Flat: below Ug at the first step, the crossing lies below it.
               .fg = Range{816, 820},
               .questions = 1,
               .rText = "2",
               .rPrefix = "k",
               .resultSlot = slot::ResonanceMark},
        LcCase{.name = "Rv 2 k then j asks again",
               .keys = withRv(Example, {"2", "Enter", "k", "Enter", "j", "Enter"}),
               .cells = {{12, 10, "  447.2Ω"}},
               .R = IdealR,
               .questions = 1,
               .explanations = 2,
               .rText = " 447.2136",
               .rPrefix = ""},
        LcCase{.name = "Rv 1.10 x ideal passes",
               .keys = withRv(Example, {"491.9", "Enter", "Enter"}),
               .R = Range{491.89F, 491.91F}},
        LcCase{.name = "Rv 1.12 x ideal asks",
               .keys = withRv(Example, {"500.9", "Enter", "Enter", "x"}),
               .questions = 1,
               .resultSlot = slot::ResonanceMark},
        LcCase{.name = "Rv 0.1 x ideal scans through the peak",
               .keys = withRv(Example, {"44.72", "Enter", "Enter"}),
               .cells = {{19, 67, "70.71V"}},
               .fg = Range{7780, 7800}},
        LcCase{.name = "Rv 0.1 x ideal high-pass",
               .keys = withRv(Example, {"44.72", "Enter", "Enter"}),
               .kind = 6,
               .fg = Range{3245, 3258}},
        LcCase{.name = "other mode keys wait",
               .keys = withRv(Keys{}.key("x").key("F").key("f").entry("100", "n").entry("10", "m"),
                              {"Enter"}),
               .cells = {{18, 4, "fres =  5.03kHz"}}},
        LcCase{.name = "Enter at the mode abandons",
               .keys = Keys{}.enter(),
               .abandoned = true,
               .explanations = 0},
        // Values that would divide by zero.
        LcCase{.name = "C of 0 abandons",
               .keys = modeF("0", "10"),
               .abandoned = true,
               .explanations = 0},
        LcCase{.name = "C abc abandons",
               .keys = Keys{}.key("f").entry("abc", "n"),
               .abandoned = true,
               .explanations = 0},
        LcCase{.name = "L of 0 abandons",
               .keys = modeF("100", "0"),
               .abandoned = true,
               .explanations = 0},
        LcCase{.name = "L abc abandons",
               .keys = Keys{}.key("c").entry("abc", "m"),
               .abandoned = true,
               .explanations = 0},
        LcCase{.name = "fg of 0 abandons",
               .keys = Keys{}.key("l").entry("100", "n").entry("0", ""),
               .abandoned = true,
               .explanations = 0},
        LcCase{.name = "computed C beyond microfarads abandons",
               .keys = Keys{}.key("c").entry("1", "m").entry("1E-18", ""),
               .abandoned = true,
               .explanations = 0},
        LcCase{.name = "C times L underflow abandons",
               .keys = modeF("1E-30", "1E-30"),
               .abandoned = true,
               .explanations = 0},
        LcCase{.name = "Rv of 0 is asked again",
               .keys = withRv(Example, {"0", "Enter", "Enter", "Enter"}),
               .cells = {{12, 2, "  Rv =    447.2Ω"}},
               .R = IdealR,
               .explanations = 2},
        LcCase{.name = "Rv abc is asked again",
               .keys = withRv(Example, {"abc", "Enter", "k", "Enter", "400", "Enter", "Enter"}),
               .cells = {{12, 2, "  Rv =   400.0 Ω"}},
               .R = Range{400, 400},
               .explanations = 2,
               .rText = "400",
               .rPrefix = ""},
        LcCase{
            .name = "U1 of 0 abandons", .keys = withRv(Example, {"Enter"}, "0"), .abandoned = true},
        LcCase{.name = "U1 abc abandons",
               .keys = withRv(Example, {"Enter"}, "abc"),
               .abandoned = true}),
    [](const testing::TestParamInfo<LcCase>& row) {
        std::string name;
        for (const char* ch = row.param.name; *ch != '\0'; ++ch) {
            // GoogleTest accepts only letters, digits and underscores in these names, so "Rv 1.10
            // x ideal passes" becomes Rv_1_10_x_ideal_passes. Names must also stay unique after
            // this, so two rows may not differ in punctuation alone.
            const bool alnum = (*ch >= 'a' && *ch <= 'z') || (*ch >= 'A' && *ch <= 'Z') ||
                               (*ch >= '0' && *ch <= '9');
            name += alnum ? *ch : '_';
        }
        return name;
    });

// The formulas go to the lower panel in font 32, slot 4; the root signs use the DRAW colour the
// schematic left.
TEST(LcDialogFormulas, LinesAndRootSignsOfTheModeAndKind) {
    const harness::Run run = runLc(withRv(Example, {"Enter"}), 6);
    ASSERT_TRUE(run.outcome.returned);
    const state::Program& p = run.program();
    struct Line {
        int y, x;
        const char* text;
    };
    // These lines belong to mode f and kind 6, the high-pass, hence UL and +90° in the last
    // formulas. The coordinates are pixels, and the blanks are part of the compared text.
    const Line lines[] = {
        {336, 8, "            1        "},
        {346, 8, "fres = ──────── =  "},
        {358, 8, "        2∙π∙  L∙C    "},
        {378, 24, "Rv = √2∙XL = √2∙XC ="},
        {403, 24, " Z =  Rv²+(XL-Xc)² ="},
        {425, 24, " I = U1/Z =   "},
        {446, 24, "U2 = UL = I∙XL ="},
        {415, 316, "                          XL-Xc"},
        {425, 316, "phi = +90° - arctan(───────) ="},
        {435, 316, "                            Rv "},
    };
    // Several texts can share a y, as the two at 425 do, so the line is searched for by x and text
    // among all of them.
    for (const Line& line : lines) {
        bool found = false;
        for (const graphics::TextRecord& r : harness::pixelTexts(run.log(), line.y)) {
            if (r.columnOrX == line.x && r.text == line.text) {
                found = true;
                EXPECT_EQ(r.attribute, p.colour(slot::MainText) & 15) << line.text;
                EXPECT_EQ(r.font, 32) << line.text;
            }
        }
        EXPECT_TRUE(found) << line.text;
    }
    // The bars of the root signs over "L∙C" and "Rv²+(XL-Xc)²".
    const int wires = p.colour(slot::Wires) & 15;
    // If wires and background had the same colour, the two pixel checks below would pass on an
    // empty page.
    ASSERT_NE(wires, p.colour(slot::Background) & 15);
    // Both points lie five pixels above the y of their formula line: 353 for the one at 358 and
    // 398 for the one at 403.
    EXPECT_EQ(p.page.attribute(95, 353), wires);
    EXPECT_EQ(p.page.attribute(100, 398), wires);
}

} // namespace
} // namespace filters
