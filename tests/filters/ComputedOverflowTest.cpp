/*
 * Feeds the filter dialogs values that make the computed quantity large, and checks how it is
 * displayed or that the dialog gives up. A case carries a key script; runDialog plays it through
 * the harness, and the test reads the outcome flags, the text log and the program's last case.
 * Whether the case names a refusal decides which outcome is required. Cells are compared with the
 * final screen text, summary pieces with the line built from the stored texts.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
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

// The defaults let a row stop early: without a refusal the dialog must run to its end, and empty
// lists add no checks.
struct OverflowCase {
    const char* name;
    // Number handed to kindOf: the rows use 1 for RC, 3 for RL and 5 or 6 for LC dialogs.
    int kind;
    Keys keys;
    std::vector<Cells> cells = {};         // the computed value as the dialog shows it
    const char* refusal = nullptr;         // the first line of the refusal, when it is refused
    std::vector<const char*> summary = {}; // pieces of the value as the result screen shows it
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OverflowCase; without it a failure message would dump the case's bytes.
void PrintTo(const OverflowCase& c, std::ostream* os) {
    *os << c.name;
}

// Capturing c by reference is enough, because the step runs before runOnDialogPage returns.
harness::Run runDialog(const OverflowCase& c) {
    return harness::runOnDialogPage(
        c.keys, [&c](state::Program& p) { harness::runFilterDialog(p, kindOf(c.kind)); });
}

class ComputedOverflow : public testing::TestWithParam<OverflowCase> {};

// A computed value fits its field with its prefix: the next larger prefix where the usual one
// leaves too many digits, two lines and the end of the dialog where even the largest does.
TEST_P(ComputedOverflow, FitsItsFieldOrIsRefused) {
    const OverflowCase& c = GetParam();
    const harness::Run run = runDialog(c);
    // Neither flag is set when the script runs out while the dialog still reads keys, so this has
    // to be ruled out before the outcome is interpreted.
    ASSERT_TRUE(run.outcome.returned || run.outcome.abandoned) << "still waiting for keys";
    EXPECT_EQ(run.outcome.abandoned, c.refusal != nullptr);
    harness::expectCells(run, c.cells);
    // Goes through the whole log, so a field that overflowed for a moment and was overwritten
    // later still fails.
    for (const graphics::TextRecord& r : run.log()) {
        EXPECT_EQ(r.text.find('%'), std::string::npos) << "an overflowing field: " << r.text;
    }
    if (c.refusal != nullptr) {
        // The comparison covers as many cells as the refusal has characters, so trailing blanks in
        // it demand that the cells after the message are empty.
        EXPECT_EQ(harness::screenTextLike(run.log(), 23, 35, c.refusal), c.refusal);
    }
    if (c.refusal != nullptr && std::string_view(c.refusal).substr(1, 9) == " zu groß ") {
        // Both lines reach over the LC dialog's wider help panel, to column 78.
        for (int row : {23, 24, 25}) {
            EXPECT_EQ(harness::screenText(run.log(), row, 72, 7), std::string(7, ' ')) << row;
        }
    }
    const state::Program& p = run.program();
    // Refused rows list no summary pieces, so the content of this line matters just for accepted
    // values.
    const std::string summary =
        results::summaryLine(kindOf(c.kind), p.lastCase.texts, p.lastCase.U1);
    for (const char* piece : c.summary) {
        EXPECT_NE(summary.find(piece), std::string::npos) << piece << " in " << summary;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Filters, ComputedOverflow,
    testing::Values(
        OverflowCase{"rc_r_795_kilohm_as_before",
                     1,
                     Keys().key("r").entry("1", "n").entry("200", "").type("10").enter(),
                     {{13, 9, "795.775k"}},
                     nullptr,
                     {"R =  795.77", " kΩ "}},
        OverflowCase{"rc_r_1_6_megohm",
                     1,
                     Keys().key("r").entry("1", "n").entry("100", "").type("10").enter(),
                     {{13, 9, "  1.592MΩ"}},
                     nullptr,
                     {"R =  1.5915", " MΩ "}},
        OverflowCase{"rc_r_1_6_gigaohm_refused",
                     1,
                     Keys().key("r").entry("1", "p").entry("100", ""),
                     {},
                     "R zu groß -> Neue Eingabe !                 "},
        OverflowCase{"rc_c_796_microfarad_as_before",
                     1,
                     Keys().key("c").entry("1", "").entry("200", "").type("10").enter(),
                     {{14, 9, "795.775µF"}},
                     nullptr,
                     {"C =  795.77", " µF "}},
        OverflowCase{"rc_c_1_6_millifarad_refused",
                     1,
                     Keys().key("c").entry("1", "").entry("100", ""),
                     {{24, 35, "Programm nur bis 999 µF ausgelegt."}},
                     "C zu groß -> Neue Eingabe !"},
        OverflowCase{"rc_fg_above_a_megahertz_not_written",
                     1,
                     Keys().key("f").entry("1", "").entry("100", "n"),
                     {{15, 2, "  fg =         Hz"}},
                     "Frequenz zu groß -> Neue Eingabe !"},
        OverflowCase{"rl_l_159_henry_as_before",
                     3,
                     Keys().key("l").entry("10", "k").entry("10", "").type("10").enter(),
                     {{14, 9, "159.155 H"}},
                     nullptr,
                     {"L =  159.15", "H "}},
        OverflowCase{"rl_l_15915_henry_refused",
                     3,
                     Keys().key("l").entry("1", "M").entry("10", ""),
                     {{24, 35, "Programm nur bis 999 H ausgelegt."}},
                     "L zu groß -> Neue Eingabe !"},
        OverflowCase{"rl_r_628_kilohm_as_before",
                     3,
                     Keys().key("r").entry("999", "m").entry("100", "k").type("10").enter(),
                     {{13, 9, "627.690kΩ"}},
                     nullptr,
                     {"R =  627.69", " kΩ "}},
        OverflowCase{"lc_l_10_millihenry_as_before",
                     5,
                     Keys().key("l").entry("100", "n").entry("5", "k").enter().type("10").enter(),
                     {{16, 10, " 10.13m"}}},
        OverflowCase{"lc_l_beyond_999_henry_refused",
                     5,
                     Keys().key("l").entry("1", "p").entry("1", ""),
                     {},
                     "L zu groß -> Neue Eingabe !"},
        OverflowCase{"lc_c_253_farad_refused",
                     6,
                     Keys().key("c").entry("1", "u").entry("10", ""),
                     {{24, 35, "Programm nur bis 999 µF ausgelegt.          "}},
                     "C zu groß -> Neue Eingabe !"},
        OverflowCase{"lc_ideal_rv_447_ohm_as_before",
                     5,
                     Keys().key("f").entry("100", "n").entry("10", "m").enter().type("10").enter(),
                     {{13, 51, "  447.2Ω"}, {25, 43, "  447Ω"}, {12, 10, "  447.2Ω"}},
                     nullptr,
                     {"Rv =  447.2136 Ω"}},
        OverflowCase{"lc_ideal_rv_447_kilohm",
                     5,
                     Keys().key("f").entry("10", "p").entry("999", "m").enter().type("10").enter(),
                     {{13, 51, "446.99kΩ"}, {25, 43, " 447kΩ"}, {12, 10, "446.99kΩ"}},
                     nullptr,
                     {"Rv =  446989.9 Ω"}},
        OverflowCase{"lc_fres_159_kilohertz_refused",
                     5,
                     Keys().key("f").entry("1", "n").entry("1", "m"),
                     {{24, 35, "Programm nur bis 100kHz ausgelegt."}},
                     "fres zu groß -> Neue Eingabe !"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace filters
