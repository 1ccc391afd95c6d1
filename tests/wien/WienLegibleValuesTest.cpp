#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "state/ColourSlots.h"
#include "tests/shell/ShellScenario.h"
#include "wien/WienValueFields.h"

// What the student reads on the Wien screen after typing or stepping values: every value text
// inside its field, steps on their grid, the curves inside the diagram, the warning clear of
// the fo text and a refused Uges said. The whole program on the headless backend, white-background
// scheme.
namespace {

using shelltest::hasLine;
using shelltest::logLines;
using shelltest::runProgram;
using shelltest::shotNamed;

// Into the section; the first section key there only starts a pass.
constexpr std::string_view Enter = "wait 20\nkey 7\nwait 20\nkey F1\nwait 20\n";

// F10 and the values, each line closed with Enter; the entry ends after the last.
std::string typed(std::initializer_list<std::string_view> values) {
    std::string s = "key F10\nwait 10\n";
    for (const std::string_view line : values) {
        s += "type " + std::string(line) + "\nkey Enter\n";
    }
    return s;
}
std::string typedAndDrawn(std::initializer_list<std::string_view> values) {
    return typed(values) + "wait 20\n";
}

std::string presses(std::string_view key, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        s += "key " + std::string(key) + "\n";
    }
    return s;
}

// The last text the log holds at (y, x); x = -1: anywhere on row y.
std::string lastTextAt(const shot::Shot& shot, int y, int x) {
    const std::string prefix =
        "text " + std::to_string(y) + " " + (x >= 0 ? std::to_string(x) + " " : "");
    const std::vector<std::string> lines = logLines(shot);
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (it->starts_with(prefix)) {
            return it->substr(it->find('"'));
        }
    }
    return {};
}

int differing(const shot::Shot& a, const shot::Shot& b, int x1, int y1, int x2, int y2) {
    int count = 0;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            count += a.attribute(x, y) != b.attribute(x, y) ? 1 : 0;
        }
    }
    return count;
}

// The value texts and their neighbours: the captions "R1 =", "C1 =", "R2 =", "C2 =" and the phase
// scale's "phiU2" are drawn once and must never be written over.
struct FieldCase {
    const char* name;
    std::string keys; // after entering the section
    int y, x;         // the field
    const char* text; // what it shows, quoted
};

class WienValueTexts : public testing::TestWithParam<FieldCase> {};

TEST_P(WienValueTexts, StayInTheirFieldsAndLeaveTheCaptionsWhole) {
    const FieldCase& c = GetParam();
    const auto run = runProgram(std::string(Enter) + "shot before\n" + c.keys + "shot after\n");
    const shot::Shot& before = shotNamed(run, "before");
    const shot::Shot& after = shotNamed(run, "after");
    EXPECT_EQ(lastTextAt(after, c.y, c.x), c.text);
    for (const std::string& line : logLines(after)) {
        EXPECT_EQ(line.find("\"%"), std::string::npos) << line;
    }
    EXPECT_EQ(differing(before, after, 493, 223, 517, 242), 0) << "R1 = and C1 =";
    EXPECT_EQ(differing(before, after, 569, 223, 596, 242), 0) << "R2 = and C2 =";
    EXPECT_EQ(differing(before, after, 613, 290, 639, 304), 0) << "phiU2";
    EXPECT_EQ(differing(before, after, 506, 120, 530, 132), 0) << "right of Uges";
}

INSTANTIATE_TEST_SUITE_P(
    Wien, WienValueTexts,
    testing::Values(
        // "%10.0µF" once ran into "C2 =" and left a broken "C" behind.
        FieldCase{"ten_microfarads", typedAndDrawn({"10", "10u", "10", "10n", "24"}), 233, 518,
                  "\"10µF\""},
        FieldCase{"hundreds_of_microfarads", typedAndDrawn({"10", "470u", "10", "10n", "24"}), 233,
                  518, "\"470µF\""},
        FieldCase{"rounds_up_to_the_next_row", typedAndDrawn({"9.96", "10n", "10", "10n", "24"}),
                  223, 518, "\"10kΩ\""},
        FieldCase{"a_thousand_ohm", typedAndDrawn({"0.9996", "10n", "10", "10n", "24"}), 223, 518,
                  "\"1.0kΩ\""},
        FieldCase{"a_thousand_nanofarads", typedAndDrawn({"10", "999.6n", "10", "10n", "24"}), 233,
                  518, "\"1.0µF\""},
        FieldCase{"hundred_megohm", typedAndDrawn({"10", "10n", "100000", "10n", "24"}), 223, 597,
                  "\"100MΩ\""},
        // fo = 100 kHz and beyond once ran into "phiU2".
        FieldCase{"fo_beyond_the_axis", typedAndDrawn({"1", "1n", "1", "1n", "24"}), 293, -1,
                  "\"fo=159.2kHz\""},
        // A value the field cannot show is refused: the field keeps its value.
        FieldCase{"a_gigohm_refused", typedAndDrawn({"1000000"}), 223, 518, "\"10kΩ\""},
        FieldCase{"a_millifarad_refused", typedAndDrawn({"10", "1000u"}), 233, 518, "\"10nF\""}),
    [](const auto& row) { return std::string(row.param.name); });

// From 10 nF the cursor-right key reaches exactly 100 nF, where the step becomes 10 nF, and
// exactly 1 µF.
TEST(WienStepsOnTheGrid, CapacitanceFromTenNanofaradsToOneMicrofarad) {
    const auto run =
        runProgram(std::string(Enter) + presses("Right", 90) + "wait 20\nshot hundred\n" +
                   presses("Right", 2) + "wait 20\nshot twenty\n" + presses("Right", 88) +
                   "wait 20\nshot micro\n");
    EXPECT_EQ(lastTextAt(shotNamed(run, "hundred"), 233, 518), "\"100nF\"");
    EXPECT_EQ(lastTextAt(shotNamed(run, "twenty"), 233, 518), "\"120nF\"");
    EXPECT_EQ(lastTextAt(shotNamed(run, "micro"), 233, 518), "\"1.0µF\"");
    EXPECT_EQ(run.program->wien.C1, 1E-6F);
}

// Uges of 99 Vss puts U2 at 33 Vss: the section ends, and no curve point stands above the
// diagram's cleared area on the description, phasors, schematic or formula boxes.
TEST(WienCurvesInTheDiagram, ALargeUgesDrawsNothingAboveIt) {
    const auto run = runProgram(std::string(Enter) + "shot before\n" +
                                typedAndDrawn({"10", "10n", "10", "10n", "99"}) + "shot after\n");
    const shot::Shot& before = shotNamed(run, "before");
    const shot::Shot& after = shotNamed(run, "after");
    EXPECT_TRUE(hasLine(after, R"x(text 120 468 1 35 0 "99.0Vss")x"));
    EXPECT_TRUE(hasLine(after, R"x(text 180 552 1 35 0 "=33.0Vss")x"));
    int changed = differing(before, after, 1, 17, 638, 292);
    changed -= differing(before, after, 468, 120, 505, 132); // the Uges field
    changed -= differing(before, after, 547, 180, 597, 192); // U2 at fo
    EXPECT_EQ(changed, 0);
}

// fo = 72 Hz with U2 above 12 Vss: the fo text stands at the left, the warning moves right.
TEST(WienWarning, StandsBesideALowFoText) {
    const auto run = runProgram(std::string(Enter) +
                                typedAndDrawn({"100", "22n", "100", "22n", "36"}) + "shot calm\n" +
                                "key F2\nkey F2\nkey F2\nkey F2\nkey F2\nwait 20\nshot warned\n");
    const shot::Shot& calm = shotNamed(run, "calm");
    const shot::Shot& warned = shotNamed(run, "warned");
    const std::string fo = lastTextAt(warned, 293, 133);
    EXPECT_EQ(fo, "\"fo= 72Hz\"");
    EXPECT_EQ(lastTextAt(calm, 293, 133), fo);
    EXPECT_EQ(lastTextAt(warned, 293, 485), "\"Uges kleiner wählen !\"");
    // The fo text's pixels are those of the pass without the warning (the curve's peak lies
    // below these rows).
    EXPECT_EQ(differing(calm, warned, 17, 293, 200, 302), 0);
}

// A typed Uges that cannot be used becomes 0, and the entry says so for a second.
TEST(WienEntryRefusal, UgesOutOfRangeIsToldThenZero) {
    const auto zero = runProgram(std::string(Enter) + typed({"10", "10n", "10", "10n", "0"}) +
                                 "wait 40\nshot after\n");
    for (const char* uges : {"-5", "150"}) {
        const auto run = runProgram(std::string(Enter) + typed({"10", "10n", "10", "10n", uges}) +
                                    "shot told\nwait 30\nshot after\n");
        const shot::Shot& told = shotNamed(run, "told");
        EXPECT_EQ(lastTextAt(told, 320, 455), "\"Uges ungültig -> 0 Vss\"") << uges;
        const int message = run.program->colour(state::slot::SecondaryText) & 15;
        EXPECT_GT(shelltest::pixelsOf(told, 455, 320, 591, 328, message), 20) << uges;
        EXPECT_EQ(shelltest::pixelsOf(told, 455, 310, 591, 318, message), 0)
            << "the line alone in the box";
        // A second later the diagram is what a typed 0 gives.
        const shot::Shot& after = shotNamed(run, "after");
        EXPECT_EQ(differing(after, shotNamed(zero, "after"), 0, 0, 639, 479), 0) << uges;
        EXPECT_TRUE(hasLine(after, R"x(text 120 468 1 35 0 " 0.0Vss")x")) << uges;
        EXPECT_EQ(run.program->wien.Uges, 0) << uges;
    }
}

} // namespace
