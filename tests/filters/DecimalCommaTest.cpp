/*
 * Types numbers with a decimal comma into the RC, RL and LC dialogs and checks that they count as
 * if typed with a point. A case pairs a key script with the expected numbers, screen cells and
 * summary pieces. After the run the test compares the numbers with the program's last case, the
 * cells with the text log, and the pieces with a summary line built from the stored texts.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "filters/Dialogs.h"
#include "results/ResultMarks.h"
#include "results/Schematic.h"
#include "state/FilterCase.h"
#include "tests/FilterKindOf.h"
#include "tests/filters/DialogHarness.h"

namespace filters {
namespace {

using harness::Cells;
using harness::Keys;

// A value the dialog settles, to 6 significant digits.
struct Value {
    // Pointer to the FilterCase field to check; applied to the last case after the run, it lets
    // one loop cover different quantities per row.
    float state::FilterCase::*member;
    const char* name;
    float expected;
};

struct CommaCase {
    const char* name;
    int kind;
    Keys keys;
    std::vector<Value> values;
    std::vector<Cells> cells;                 // the values as the dialog shows them
    std::vector<const char*> summaryPieces{}; // and as the result screen's summary line will
};

// Has to sit in the namespace of CommaCase for GoogleTest to pick it up when it prints the
// parameter.
void PrintTo(const CommaCase& c, std::ostream* os) {
    *os << c.name;
}

harness::Run runDialog(const CommaCase& c) {
    return harness::runOnDialogPage(
        c.keys, [&c](state::Program& p) { harness::runFilterDialog(p, kindOf(c.kind)); });
}

class DecimalComma : public testing::TestWithParam<CommaCase> {};

// The value used and the value shown are the same number, whichever separator was typed.
TEST_P(DecimalComma, IsTheDecimalPointOfATypedNumber) {
    const CommaCase& c = GetParam();
    const harness::Run run = runDialog(c);
    // Stops here if the dialog gave up or still waits for keys, because the last case would then
    // not hold a finished result.
    ASSERT_TRUE(run.outcome.returned);
    const state::Program& p = run.program();
    for (const Value& v : c.values) {
        // The tolerance is a millionth of the expected value: 0.0047 for 4700, far less than the
        // 700 lost if reading stopped at the comma.
        harness::expectNear(v.expected, p.lastCase.*v.member, v.name);
    }
    harness::expectCells(run, c.cells);
    // Takes the stored texts besides the number U1, so it also catches a comma converted for the
    // calculation but kept in the text.
    const std::string summary =
        results::summaryLine(kindOf(c.kind), p.lastCase.texts, p.lastCase.U1);
    for (const char* piece : c.summaryPieces) {
        EXPECT_NE(summary.find(piece), std::string::npos) << piece << " in " << summary;
    }
}

using FV = state::FilterCase;

// The first two rows differ just in the separator and expect the same values and cells. Two rows
// check a comma number through a formula: 1 kOhm and 1,5 kHz give C = 1 / (2 pi R f) = 106.1 nF,
// and 100 nF with 5,5 kHz gives L = 1 / ((2 pi f)^2 C) = 8.37 mH.
INSTANTIATE_TEST_SUITE_P(
    Filters, DecimalComma,
    testing::Values(
        CommaCase{"rc_4_7_kilo_and_u1_7_5",
                  1,
                  Keys().key("f").entry("4,7", "k").entry("100", "n").type("7,5").enter(),
                  {{&FV::R, "R", 4700}, {&FV::U1, "U1", 7.5F}},
                  {{13, 8, "    4.7 kΩ"}, {17, 8, "    7.5  V"}},
                  {"R = 4.7 kΩ", "U1 =  7.5 V"}},
        CommaCase{"rc_with_a_point_as_before",
                  1,
                  Keys().key("f").entry("4.7", "k").entry("100", "n").type("7.5").enter(),
                  {{&FV::R, "R", 4700}, {&FV::U1, "U1", 7.5F}},
                  {{13, 8, "    4.7 kΩ"}, {17, 8, "    7.5  V"}},
                  {"R = 4.7 kΩ"}},
        CommaCase{"rc_1_5_kilohertz",
                  1,
                  Keys().key("c").entry("1", "k").entry("1,5", "k").type("10").enter(),
                  {{&FV::fg, "fg", 1500}, {&FV::C, "C", 106.1033E-9F}},
                  {{15, 8, "    1.5 k"}}},
        CommaCase{"rl_4_7_kilo_and_22_5_milli",
                  3,
                  Keys().key("f").entry("4,7", "k").entry("22,5", "m").type("10").enter(),
                  {{&FV::R, "R", 4700}, {&FV::L, "L", 22.5E-3F}},
                  {{13, 8, "     4.7kΩ"}, {14, 8, "   22.5 mH"}},
                  {"R = 4.7 kΩ", "L = 22.5mH"}},
        CommaCase{
            "lc_4_7_nano_and_rv_1_5_kilo",
            5,
            Keys().key("f").entry("4,7", "n").entry("10", "m").entry("1,5", "k").type("10").enter(),
            {{&FV::C, "C", 4.7E-9F}, {&FV::R, "R", 1500}},
            {{14, 8, "    4.7 nF"}, {12, 8, "     1.5kΩ"}},
            {"Rv = 1.5 kΩ", "C = 4.7 nF"}},
        CommaCase{"lc_5_5_kilohertz",
                  5,
                  Keys().key("l").entry("100", "n").entry("5,5", "k").enter().type("10").enter(),
                  {{&FV::L, "L", 8.373651E-3F}},
                  {{16, 10, "  8.37m"}}}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace filters
