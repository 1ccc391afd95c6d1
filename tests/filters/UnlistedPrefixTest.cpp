/*
 * Checks what the dialogs do with the prefix letter typed behind a number: which letters count,
 * which are asked for again, and what value and texts they leave. Each row plays a key script, at
 * times with a whole earlier dialog in front, through runFilterDialog on one Program. The test
 * then compares the floats of lastCase, its stored prefix texts, screen cells and the summary
 * line. A last test looks at single pixels to see that a row covered by overlong input is printed
 * again in its own colour.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "filters/Dialogs.h"
#include "results/ResultMarks.h"
#include "results/Schematic.h"
#include "state/ColourSlots.h"
#include "state/FilterCase.h"
#include "tests/FilterKindOf.h"
#include "tests/filters/DialogHarness.h"

namespace filters {
namespace {

using harness::Cells;
using harness::Keys;

// A value the dialog settles, to 6 significant digits.
struct Value {
    // Pointer to the member under test, so that one loop can check R, C, L or fg in p.lastCase
    // without a branch for each.
    float state::FilterCase::*member;
    const char* name;
    float expected;
};

// A prefix text the dialog keeps for the result screen.
struct Prefix {
    // May point at a letter such as rPrefix or at an exponent text such as rExp; the texts are
    // compared character by character.
    std::string state::ValueTexts::*member;
    const char* expected;
};

// Rows set just what they need through designated initialisers. These must follow the order of the
// members, so moving a field here breaks the table below.
struct PrefixCase {
    const char* name;
    int kind;
    Keys keys;
    bool earlierRcDialog = false; // the keys start with a whole RC low-pass dialog
    // Set where Enter at a repeated prefix gives up, as it does for a capacitance.
    bool abandoned = false;
    std::vector<Value> values = {};
    std::vector<Prefix> prefixes = {};
    // Row, column and text expected on the screen after the run.
    std::vector<Cells> cells = {};
    // nullptr leaves the summary line unchecked; otherwise the text may stand anywhere in it, and
    // its blanks count.
    const char* summaryPiece = nullptr;
};

void PrintTo(const PrefixCase& c, std::ostream* os) {
    *os << c.name;
}

class UnlistedPrefix : public testing::TestWithParam<PrefixCase> {};

// "K" means kilo wherever kilo is listed; every other letter a row does not list is asked for
// again, so no value depends on what an earlier dialog left in the exponent texts.
TEST_P(UnlistedPrefix, IsKiloForKAndAskedForAgainOtherwise) {
    const PrefixCase& c = GetParam();
    const harness::Run run = harness::runOnDialogPage(c.keys, [&c](state::Program& p) {
        // Both dialogs draw on the same key script and the same Program, so whatever texts the
        // first leaves behind are there when the second starts.
        if (c.earlierRcDialog) {
            harness::runFilterDialog(p, kindOf(1));
        }
        harness::runFilterDialog(p, kindOf(c.kind));
    });
    // Running out of keys sets neither flag; it means that a prompt came up which the script did
    // not foresee.
    ASSERT_TRUE(run.outcome.returned || run.outcome.abandoned) << "still waiting for keys";
    EXPECT_EQ(run.outcome.abandoned, c.abandoned);
    const state::Program& p = run.program();
    for (const Value& v : c.values) {
        harness::expectNear(v.expected, p.lastCase.*v.member, v.name);
    }
    // An empty expected text is a check too: "" for rPrefix proves that no letter of an earlier
    // dialog is left.
    for (const Prefix& prefix : c.prefixes) {
        EXPECT_EQ(p.lastCase.texts.*prefix.member, prefix.expected);
    }
    harness::expectCells(run, c.cells);
    if (c.summaryPiece != nullptr) {
        const std::string summary =
            results::summaryLine(kindOf(c.kind), p.lastCase.texts, p.lastCase.U1);
        EXPECT_NE(summary.find(c.summaryPiece), std::string::npos) << summary;
    }
}

using FV = state::FilterCase;
using VT = state::ValueTexts;

// RC mode "f" with R typed as 22 and `prefix`, C = 100 nF, U1 = 10 V.
Keys rc22(std::string_view prefix) {
    // Goes straight on to C after the prefix, so it suits accepted prefixes; a letter that is
    // asked for again needs a script with the second answer in it.
    return Keys().key("f").entry("22", prefix).entry("100", "n").type("10").enter();
}

// An RC dialog that leaves rExp at "E3", one whose computed R leaves it at "E0".
Keys kiloBefore() {
    return Keys().key("f").entry("1", "k").entry("100", "n").type("10").enter();
}
// R is the unknown here: C = 100 nF and fg = 1 kHz give 1 / (2π · 1000 · 1E-7), about 1.59 kΩ,
// without any R prefix being typed.
Keys computedRBefore() {
    return Keys().key("r").entry("100", "n").entry("1", "k").type("10").enter();
}

// The RC R row, from column 16 on, as it stands again after a refused prefix and a "k".
constexpr const char* RcRAfterK = "kΩ   k = kΩ   M = MΩ";

// The earlier dialogs are chosen to expose a leftover exponent: after a computed R an old "E0"
// would make 22 K read 22 instead of 22000, and after a kilo dialog an old "E3" would make 22 x
// plus Enter read 22000 instead of 22. Enter at a repeated prefix means no prefix for R but
// abandons at C, whose list has no bare farad. The lists differ by dialog: n is taken for L in RL
// yet asked for again in LC. A comma counts as the decimal point, "0,4" with K being 400 Ω.
INSTANTIATE_TEST_SUITE_P(
    Filters, UnlistedPrefix,
    testing::Values(
        PrefixCase{.name = "lower_k_as_before",
                   .kind = 1,
                   .keys = rc22("k"),
                   .values = {{&FV::R, "R", 22000}},
                   .prefixes = {{&VT::rPrefix, "k"}, {&VT::rExp, "E3"}},
                   .summaryPiece = "R = 22 kΩ"},
        PrefixCase{.name = "upper_k_at_program_start",
                   .kind = 1,
                   .keys = rc22("K"),
                   .values = {{&FV::R, "R", 22000}},
                   .prefixes = {{&VT::rPrefix, "k"}, {&VT::rExp, "E3"}},
                   .summaryPiece = "R = 22 kΩ"},
        PrefixCase{.name = "upper_k_after_a_kilo_dialog",
                   .kind = 1,
                   .keys = kiloBefore().then(rc22("K")),
                   .earlierRcDialog = true,
                   .values = {{&FV::R, "R", 22000}},
                   .prefixes = {{&VT::rPrefix, "k"}},
                   .summaryPiece = "R = 22 kΩ"},
        PrefixCase{.name = "upper_k_after_a_computed_r",
                   .kind = 1,
                   .keys = computedRBefore().then(rc22("K")),
                   .earlierRcDialog = true,
                   .values = {{&FV::R, "R", 22000}},
                   .prefixes = {{&VT::rPrefix, "k"}},
                   .summaryPiece = "R = 22 kΩ"},
        PrefixCase{.name = "mega_as_before",
                   .kind = 1,
                   .keys = Keys().key("f").entry("2,2", "M").entry("1", "n").type("10").enter(),
                   .values = {{&FV::R, "R", 2.2E6F}},
                   .prefixes = {{&VT::rPrefix, "M"}}},
        PrefixCase{.name = "x_asked_again_then_kilo",
                   .kind = 1,
                   .keys = Keys()
                               .key("f")
                               .entry("22", "x")
                               .type("k")
                               .enter()
                               .entry("100", "n")
                               .type("10")
                               .enter(),
                   .values = {{&FV::R, "R", 22000}},
                   .prefixes = {{&VT::rPrefix, "k"}},
                   .cells = {{13, 16, RcRAfterK}},
                   .summaryPiece = "R = 22 kΩ"},
        PrefixCase{
            .name = "x_after_a_kilo_dialog_asked_again_then_none",
            .kind = 1,
            .keys = kiloBefore().then(
                Keys().key("f").entry("22", "x").enter().entry("100", "n").type("10").enter()),
            .earlierRcDialog = true,
            .values = {{&FV::R, "R", 22}},
            .prefixes = {{&VT::rPrefix, ""}, {&VT::rExp, "E0"}},
            .summaryPiece = "R = 22 Ω   ,"},
        PrefixCase{.name = "unit_typed_too_covers_the_row_and_comes_back",
                   .kind = 1,
                   .keys = Keys()
                               .key("f")
                               .entry("22", "kOhm zu viel")
                               .type("k")
                               .enter()
                               .entry("100", "n")
                               .type("10")
                               .enter(),
                   .values = {{&FV::R, "R", 22000}},
                   .cells = {{13, 16, "kΩ   k = kΩ   M = MΩ        "}}},
        PrefixCase{.name = "blank_after_the_letter_is_no_other_letter",
                   .kind = 1,
                   .keys = rc22("k "),
                   .values = {{&FV::R, "R", 22000}},
                   .prefixes = {{&VT::rPrefix, "k"}}},
        PrefixCase{.name = "upper_k_is_not_a_capacitance_prefix",
                   .kind = 1,
                   .keys = Keys()
                               .key("f")
                               .entry("1", "k")
                               .entry("100", "K")
                               .type("n")
                               .enter()
                               .type("10")
                               .enter(),
                   .values = {{&FV::C, "C", 100E-9F}},
                   .prefixes = {{&VT::cPrefix, "n"}},
                   .cells = {{14, 16, "nF   u = µF   n = nF  p = pF"}}},
        PrefixCase{.name = "typed_mu_asked_again_then_u",
                   .kind = 1,
                   .keys = Keys()
                               .key("f")
                               .entry("1", "k")
                               .entry("10", "µ")
                               .type("u")
                               .enter()
                               .type("10")
                               .enter(),
                   .values = {{&FV::C, "C", 10E-6F}},
                   .prefixes = {{&VT::cPrefix, "µ"}}},
        PrefixCase{.name = "enter_at_a_refused_capacitance_prefix_abandons",
                   .kind = 1,
                   .keys = Keys().key("f").entry("1", "k").entry("100", "x").enter(),
                   .abandoned = true},
        PrefixCase{.name = "upper_k_hertz",
                   .kind = 1,
                   .keys = Keys().key("c").entry("1", "k").entry("1", "K").type("10").enter(),
                   .values = {{&FV::fg, "fg", 1000}},
                   .prefixes = {{&VT::fPrefix, "k"}}},
        PrefixCase{.name = "mega_hertz_asked_again",
                   .kind = 1,
                   .keys = Keys()
                               .key("c")
                               .entry("1", "k")
                               .entry("1", "M")
                               .type("k")
                               .enter()
                               .type("10")
                               .enter(),
                   .values = {{&FV::fg, "fg", 1000}},
                   .cells = {{15, 16, "kHz  k = kHz  (nicht MHz)"}}},
        PrefixCase{.name = "rl_nano_henry_as_before",
                   .kind = 3,
                   .keys = Keys().key("f").entry("0,01", "").entry("100", "n").type("10").enter(),
                   .values = {{&FV::L, "L", 100E-9F}}},
        PrefixCase{.name = "rl_upper_m_is_not_milli",
                   .kind = 3,
                   .keys = Keys()
                               .key("f")
                               .entry("1", "k")
                               .entry("100", "M")
                               .type("m")
                               .enter()
                               .type("10")
                               .enter(),
                   .values = {{&FV::L, "L", 0.1F}},
                   .summaryPiece = "L = 100mH"},
        PrefixCase{.name = "lc_nano_henry_is_not_listed",
                   .kind = 5,
                   .keys = Keys()
                               .key("f")
                               .entry("100", "n")
                               .entry("10", "n")
                               .type("m")
                               .enter()
                               .enter()
                               .type("10")
                               .enter(),
                   .values = {{&FV::L, "L", 10E-3F}},
                   .cells = {{16, 16, "mH   m = mH   u = µH"}}},
        PrefixCase{.name = "lc_rv_upper_k",
                   .kind = 5,
                   .keys = Keys()
                               .key("f")
                               .entry("100", "n")
                               .entry("10", "m")
                               .entry("0,4", "K")
                               .type("10")
                               .enter(),
                   .values = {{&FV::R, "R", 400}},
                   .prefixes = {{&VT::rPrefix, "k"}},
                   .cells = {{12, 8, "     0.4k"}},
                   .summaryPiece = "Rv = 0.4 kΩ"},
        PrefixCase{.name = "lc_rv_x_asked_again",
                   .kind = 5,
                   .keys = Keys()
                               .key("f")
                               .entry("100", "n")
                               .entry("10", "m")
                               .entry("400", "x")
                               .enter()
                               .type("10")
                               .enter(),
                   .values = {{&FV::R, "R", 400}},
                   .prefixes = {{&VT::rPrefix, ""}},
                   .cells = {{12, 2, "  Rv =   400.0 Ω   k = kΩ"}}}),
    [](const auto& row) { return std::string(row.param.name); });

// The row comes back in the table's colour, the entries go on in theirs.
TEST(UnlistedPrefix, BringsTheRowBackInTheTableColour) {
    // Six letters are typed where one is expected, enough to overwrite printed text to the right
    // of the entry; the "k" then answers the repeated question.
    const harness::Run run =
        harness::runOnDialogPage(Keys()
                                     .key("f")
                                     .entry("22", "xyzuvw")
                                     .type("k")
                                     .enter()
                                     .entry("100", "n")
                                     .type("10")
                                     .enter(),
                                 [](state::Program& p) { harness::runFilterDialog(p, kindOf(1)); });
    // An unfinished dialog could leave the row half drawn or another colour set, so the colour
    // checks need a run that returned.
    ASSERT_TRUE(run.outcome.returned);
    const state::Program& p = run.program();
    // Masked to the low four bits, a range of 0 to 15, for comparison with pixel attributes and
    // the page's foreground.
    const int table = p.colour(state::slot::Wires) & 15;
    const int entries = p.colour(state::slot::SecondaryText) & 15;
    // With equal colours the checks below could not tell a reprinted character from a typed one.
    ASSERT_NE(table, entries);
    // Row 13: "Ω" in column 17 and "k" in column 21 were covered by "yzuvw" and come back; the
    // retyped "k" stands in column 16.
    const auto inks = [&p](int column) {
        // Collects each attribute found in one character cell, background included, which is why
        // the callers ask with contains instead of comparing the whole set.
        std::set<int> seen;
        // Cells are 8 by 16 pixels and counted from 1: row 13 covers y 192 to 207, and column 17
        // covers x 128 to 135.
        for (int y = 16 * 12; y < 16 * 13; ++y) {
            for (int x = 8 * (column - 1); x < 8 * column; ++x) {
                seen.insert(p.page.attribute(x, y));
            }
        }
        return seen;
    };
    // Both checks are needed: the table colour shows that the character was printed again, the
    // absent entry colour that nothing of the typed letters is left in the cell.
    for (int column : {17, 21}) {
        EXPECT_TRUE(inks(column).contains(table)) << column;
        EXPECT_FALSE(inks(column).contains(entries)) << column;
    }
    // The accepted "k" is typed text and so stands in the entry colour, although the cell lies in
    // the reprinted row.
    EXPECT_TRUE(inks(16).contains(entries));
    // Bringing the row back needs the table colour for a while; the foreground must have been set
    // back afterwards, or later entries would be written in the wrong colour.
    EXPECT_EQ(p.page.foreground(), entries);
}

} // namespace
} // namespace filters
