/*
 * Scripted keys drive the RC dialog from its mode prompt onwards, and the tests compare the
 * settled numbers, the texts kept beside them and the screen. Mode f computes the cut-off from R
 * and C, mode c the capacitance from R and fg, mode r the resistance from C and fg, all by fg =
 * 1/(2πRC); U1 is typed last. A refused entry abandons the dialog, and what was settled before it
 * stays in lastCase. The sequence tests run two dialogs in one program, since some texts outlive a
 * dialog.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "filters/Dialogs.h"
#include "state/FilterCase.h"
#include "tests/FilterKindOf.h"
#include "tests/filters/DialogHarness.h"

namespace filters {
namespace {

using harness::Cells;
using harness::expectNear;
using harness::Keys;

// A typed C of 100 n gives cText 100, cPrefix n and cEntry 100E-9, the number text followed by the
// prefix's exponent. A computed value has no typed text: its text starts with a blank, as in "
// 159.1549", and its entry is empty for C but a bare E0 for R.
struct Texts {
    const char* rText;
    const char* rPrefix;
    const char* rEntry;
    const char* cText;
    const char* cPrefix;
    const char* cEntry;
};

const char* const LimitLine = "Frequenz zu groß -> Neue Eingabe !";
const char* const LimitLine2 = "Programm nur bis 100kHz ausgelegt.";

struct RcCase {
    const char* name;
    // Keys in the order the dialog asks for them: mode, first value and its prefix, second value
    // and its prefix, then U1. A row that expects an abandoned dialog can stop at the offending
    // entry.
    Keys keys{};
    bool abandoned = false;
    // An empty optional sets no expectation. In an abandoned row a number shows what had been
    // settled by then: u1_abc_abandons still has R, C and fg, with U1 at 0.
    std::optional<float> R{}, C{}, fg{}, U1{}; // to 6 significant digits
    std::vector<Cells> cells{};
    std::optional<Texts> texts{};
    // Checked both ways: with the default false, neither refusal line may have been printed.
    bool limitLines = false;
    // 1 selects the low-pass and 2 the high-pass; kindOf turns the number into the program's own
    // type.
    int kind = 1;
    const char* modeKey = nullptr;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay beside
// RcCase. Without it a failing row would be reported as raw bytes.
void PrintTo(const RcCase& c, std::ostream* os) {
    *os << c.name;
}

class RcDialog : public testing::TestWithParam<RcCase> {};

TEST_P(RcDialog, SettlesTheValuesAndShowsThem) {
    const RcCase& c = GetParam();
    const harness::Run run = harness::runOnDialogPage(
        c.keys, [&c](state::Program& p) { harness::runFilterDialog(p, kindOf(c.kind)); });
    // A dialog that wants more keys than the script holds neither returns nor abandons, and the
    // test stops here. This makes the short scripts strict: after -5 and k for R no further key
    // comes, so the refusal has to fall at that entry.
    ASSERT_TRUE(run.outcome.returned || run.outcome.abandoned) << "still waiting for keys";
    EXPECT_EQ(run.outcome.abandoned, c.abandoned);
    const state::Program& p = run.program();
    expectNear(c.R, p.lastCase.R, "R");
    expectNear(c.C, p.lastCase.C, "C");
    expectNear(c.fg, p.lastCase.fg, "fg");
    expectNear(c.U1, p.lastCase.U1, "U1");
    harness::expectCells(run, c.cells);
    if (c.texts) {
        EXPECT_EQ(p.lastCase.texts.rText, c.texts->rText);
        EXPECT_EQ(p.lastCase.texts.rPrefix, c.texts->rPrefix);
        EXPECT_EQ(p.lastCase.texts.rEntry, c.texts->rEntry);
        EXPECT_EQ(p.lastCase.texts.cText, c.texts->cText);
        EXPECT_EQ(p.lastCase.texts.cPrefix, c.texts->cPrefix);
        EXPECT_EQ(p.lastCase.texts.cEntry, c.texts->cEntry);
    }
    if (c.modeKey != nullptr) {
        // The key that chose the mode is echoed after the prompt, no other.
        std::string echoed;
        // The prompt blinks in the same cell, but as Cell records, so the filter on Print leaves
        // just the echo. In other_mode_keys_wait_for_a_valid_one the keys F, x and 1 must leave no
        // trace, and the sum is r alone.
        for (const graphics::TextRecord& r : run.log()) {
            if (r.kind == graphics::TextRecord::Kind::Print && r.rowOrY == 27 &&
                r.columnOrX == 78) {
                echoed += r.text;
            }
        }
        EXPECT_EQ(echoed, c.modeKey);
    }
    EXPECT_EQ(harness::printed(run.log(), LimitLine), c.limitLines);
    EXPECT_EQ(harness::printed(run.log(), LimitLine2), c.limitLines);
    // Overflow and division by zero must end the dialog before the number is shown. With R = 0,
    // 1/(2πRC) would be infinite, so this check runs for every row, abandoned or not.
    for (const graphics::TextRecord& r : run.log()) {
        EXPECT_EQ(r.text.find("Inf"), std::string::npos) << "shown: " << r.text;
    }
}

// Starts a script with the answer to the mode prompt. It takes a key name, so rc("Enter") is valid
// too and abandons the dialog right there.
Keys rc(const char* mode) {
    return Keys().key(mode);
}

// 1 with 36 zeros fits a float, but times 1E3 it is 1E39, above the maximum of about 3.4E38. 4e38
// is refused although 1E-6 would bring it down to 4E32, so the typed number must fit by itself.
// 100 kHz is still allowed and gives C = 1/(2π·1000·100000) = 1.59 nF; 100.1 k is refused after fg
// is stored, and a computed 159.155 kHz is shown before its refusal. An empty prefix abandons for
// C, whose table has no such row.
INSTANTIATE_TEST_SUITE_P(
    Filters, RcDialog,
    testing::Values(
        RcCase{"mode_f_1k_100n",
               rc("f").entry("1", "k").entry("100", "n").type("10").enter(),
               false,
               1000,
               100E-9F,
               1591.549F,
               10,
               {{13, 8, "    1.0 kΩ"},
                {14, 8, "  100.0 nF"},
                {15, 9, "  1.592kHz"},
                {17, 8, "   10.0  V"},
                {12, 2, "                       "},
                {16, 2, "                   "},
                {21, 2, "Berechnungsablauf:"}},
               Texts{"1", "k", "1E3", "100", "n", "100E-9"}},
        RcCase{"mode_c_1k_1k",
               rc("c").entry("1", "k").entry("1", "k").type("10").enter(),
               false,
               1000,
               159.1549E-9F,
               1000,
               10,
               {{14, 9, "159.155n"}, {15, 8, "    1.0 k"}},
               Texts{"1", "k", "1E3", " 159.1549", "n", ""}},
        RcCase{"mode_r_100n_1k",
               rc("r").entry("100", "n").entry("1", "k").type("10").enter(),
               false,
               1591.549F,
               100E-9F,
               1000,
               10,
               {{13, 9, "  1.592kΩ"}},
               Texts{" 1.591549", "k", "E0", "100", "n", "100E-9"}},
        // A typed value beyond single precision, or a negative one, ends the dialog before it is
        // shown.
        RcCase{"typed_R_beyond_single_precision", rc("f").entry("2e808", ""), true},
        RcCase{"typed_R_beyond_single_precision_with_its_prefix",
               rc("f").entry("1" + std::string(36, '0'), "k"), true},
        RcCase{"typed_C_beyond_single_precision", rc("f").entry("1", "k").entry("4e38", "u"), true},
        RcCase{"typed_fg_beyond_single_precision", rc("c").entry("1", "k").entry("4e39", ""), true},
        // A negative component or frequency would give a negative cut-off and no curves.
        RcCase{"typed_negative_R", rc("f").entry("-5", "k"), true},
        RcCase{"typed_negative_C", rc("f").entry("1", "k").entry("-5", "n"), true},
        RcCase{"typed_negative_fg", rc("c").entry("1", "k").entry("-100", ""), true},
        RcCase{"typed_4_7_kilo",
               rc("f").entry("4.7", "k").entry("100", "n").type("10").enter(),
               false,
               4700,
               100E-9F,
               std::nullopt,
               std::nullopt,
               {{13, 8, "    4.7 k"}},
               Texts{"4.7", "k", "4.7E3", "100", "n", "100E-9"}},
        RcCase{"micro_typed_as_u",
               rc("f").entry("1", "k").entry("10", "u").type("10").enter(),
               false,
               1000,
               10E-6F,
               std::nullopt,
               std::nullopt,
               {{14, 8, "   10.0 u"}},
               Texts{"1", "k", "1E3", "10", "µ", "10E-6"}},
        RcCase{"comma_is_the_decimal_point",
               rc("f").entry("1,5", "k").entry("100", "n").type("10").enter(),
               false,
               1500,
               std::nullopt,
               std::nullopt,
               std::nullopt,
               {{13, 8, "    1.5 k"}},
               Texts{"1.5", "k", "1.5E3", "100", "n", "100E-9"}},
        RcCase{"exactly_100k_passes",
               rc("c").entry("1", "k").entry("100", "k").type("10").enter(),
               false,
               1000,
               1.591549E-9F,
               100000,
               10,
               {{14, 9, "  1.592n"}}},
        RcCase{"typed_100_1k_refused",
               rc("c").entry("1", "k").entry("100.1", "k"),
               true,
               1000,
               std::nullopt,
               100100,
               std::nullopt,
               {{23, 35, LimitLine}, {24, 35, LimitLine2}},
               std::nullopt,
               true},
        RcCase{"computed_159k_shown_then_refused",
               rc("f").entry("1", "k").entry("1", "n"),
               true,
               1000,
               1E-9F,
               159154.9F,
               std::nullopt,
               {{15, 9, "159.155kHz"}, {23, 35, LimitLine}, {24, 35, LimitLine2}},
               std::nullopt,
               true},
        RcCase{"escape_then_enter_abandons",
               rc("f").type("12").key("Escape").enter(),
               true,
               std::nullopt,
               std::nullopt,
               std::nullopt,
               std::nullopt,
               {},
               Texts{"", "", "", "", "", ""}},
        RcCase{"u1_abc_abandons", rc("f").entry("1", "k").entry("100", "n").type("abc").enter(),
               true, 1000, 100E-9F, 1591.549F, 0},
        RcCase{"u1_overflow_abandons",
               rc("f").entry("1", "k").entry("100", "n").type("1E39").enter(), true},
        RcCase{"enter_at_the_mode_prompt_abandons", rc("Enter"), true},
        RcCase{
            "other_mode_keys_wait_for_a_valid_one",
            rc("F").key("x").key("1").key("r").entry("100", "n").entry("1", "k").type("5").enter(),
            false,
            1591.549F,
            std::nullopt,
            std::nullopt,
            5,
            {{17, 8, "    5.0 "}},
            std::nullopt,
            false,
            1,
            "r"},
        RcCase{"empty_capacitance_prefix_abandons",
               rc("f").entry("1", "k").entry("100", ""),
               true,
               1000,
               std::nullopt,
               std::nullopt,
               std::nullopt,
               {},
               Texts{"1", "k", "1E3", "100", "", ""}},
        // 1.6E37 F: finite, but not as a number of µF.
        RcCase{"computed_capacitance_beyond_microfarads_abandons",
               rc("c").entry("1E-38", "").entry("1", ""), true},
        RcCase{"zero_resistance_abandons_before_dividing", rc("f").entry("0", "").entry("100", "n"),
               true},
        RcCase{"high_pass_title",
               rc("Enter"),
               true,
               std::nullopt,
               std::nullopt,
               std::nullopt,
               std::nullopt,
               {{10, 33, "RC - Hochpass"},
                {14, 2, "  C  =         F   u = µF   n = nF  p = pF"},
                {27, 35, "                                 Auswahl   "}},
               std::nullopt,
               false,
               2}),
    [](const auto& row) { return std::string(row.param.name); });

// Blanks and fraction bars belong to the expected strings, which are compared whole. A shifted R
// or Xc in phi fails just as a wrong letter does.
struct FormulaCase {
    const char* name;
    int kind;
    const char* mode;
    const char* calculation; // the line at y = 348
    const char* u2;          // the line at y = 390
    const char* phi;         // the line at y = 425
};

class RcFormulas : public testing::TestWithParam<FormulaCase> {};

TEST_P(RcFormulas, DrawTheCalculationAndOutputFormulasInSlot7) {
    const FormulaCase& c = GetParam();
    // The prefixes follow the order of the questions. Mode r asks for C first and mode f asks for
    // it second, and C accepts n but not k. The mode is compared through std::string because == on
    // two char pointers would compare addresses. U1 gets a digit but no Enter, so the dialog is
    // left at that prompt with its formulas already drawn, and the outcome is not checked.
    const harness::Run run = harness::runOnDialogPage(
        rc(c.mode)
            .entry("1", c.mode == std::string("r") ? "n" : "k")
            .entry("1", c.mode == std::string("f") ? "n" : "k")
            .type("1"),
        [&c](state::Program& p) { harness::runFilterDialog(p, kindOf(c.kind)); });
    const auto& log = run.log();
    const int slot7 = run.program().colour(7) & 15;
    // The first element is spelled std::pair so that the list's type can be deduced; the braces
    // after it are converted to that type.
    for (const auto& [y, text] : {std::pair{348, c.calculation}, {390, c.u2}, {425, c.phi}}) {
        const auto lines = harness::pixelTexts(log, y);
        // Exactly one record per line is allowed: a formula drawn twice or in pieces fails before
        // its text is compared.
        ASSERT_EQ(lines.size(), 1U) << y;
        EXPECT_EQ(lines[0].text, text);
        EXPECT_EQ(lines[0].attribute, slot7);
        EXPECT_EQ(lines[0].font, 32);
        EXPECT_EQ(lines[0].columnOrX, 16);
    }
}

// The output follows the filter type: the low-pass takes U2 across the capacitor (Uc), the
// high-pass across the resistor (UR).
INSTANTIATE_TEST_SUITE_P(
    Filters, RcFormulas,
    testing::Values(FormulaCase{"low_pass_c", 1, "c", " C = ───────── =  ",
                                "U2 = Uc = U1∙─────────── = ", "                  R   "},
                    FormulaCase{"high_pass_r", 2, "r", " R = ───────── =  ",
                                "U2 = UR = U1∙─────────── = ", "                  Xc  "}),
    [](const auto& row) { return std::string(row.param.name); });

// Exponent texts and the frequency texts live for the whole run. A typed value takes its
// exponent from its own prefix; a computed C keeps the exponent text of the last typed one.
TEST(RcDialogSequence, CarriesExponentTextsFromOneDialogToTheNext) {
    const struct {
        const char* name;
        Keys keys;
        // The pico row tells a kept text from a recomputed one: its second dialog gives C =
        // 1/(2π·1·1000) = 159 µF, yet the text stays E-12 from the 100 p typed before. In the nano
        // row the new C is 159 nF, so E-9 would suit either way.
        const char* cExp;
        // Unlike C, a computed R does not keep the old text but ends at E0: the third row types 1
        // k first, then computes 159 Ω from 1 µF and 1 kHz, and E3 must be gone. In the other rows
        // R is typed again and brings its own exponent, E3 for k and E0 for an empty prefix.
        const char* rExp;
    } cases[] = {
        {"computed_c_after_typed_nano",
         rc("f")
             .entry("1", "k")
             .entry("100", "n")
             .type("10")
             .enter()
             .key("c")
             .entry("1", "k")
             .entry("1", "k"),
         "E-9", "E3"},
        {"computed_c_after_typed_pico",
         rc("f")
             .entry("1", "M")
             .entry("100", "p")
             .type("10")
             .enter()
             .key("c")
             .entry("1", "")
             .entry("1", "k"),
         "E-12", "E0"},
        {"computed_r_after_typed_kilo",
         rc("f")
             .entry("1", "k")
             .entry("100", "n")
             .type("10")
             .enter()
             .key("r")
             .entry("1", "u")
             .entry("1", "k"),
         "E-6", "E0"},
    };
    for (const auto& c : cases) {
        // The rows leave out U1 for their second dialog; it is added here to a copy of the keys,
        // since the row itself is const.
        const harness::Run run =
            harness::runOnDialogPage(Keys(c.keys).type("10").enter(), [](state::Program& p) {
                // Both calls work on the same program, so the second dialog starts with the texts
                // the first one left in lastCase.
                harness::runFilterDialog(p, kindOf(1));
                harness::runFilterDialog(p, kindOf(1));
            });
        ASSERT_TRUE(run.outcome.returned) << c.name;
        EXPECT_EQ(run.program().lastCase.texts.cExp, c.cExp) << c.name;
        EXPECT_EQ(run.program().lastCase.texts.rExp, c.rExp) << c.name;
    }
}

// The first dialog types fg as 100 k, exactly at the limit. The second computes 1/(2π·1000·100E-9)
// = 1591.549 Hz and must leave the three frequency texts as they were, so number and texts
// disagree on purpose afterwards.
TEST(RcDialogSequence, ModeFKeepsTheTypedFrequencyTextsAndIgnoresThemInTheLimit) {
    const harness::Run run = harness::runOnDialogPage(rc("c")
                                                          .entry("1", "k")
                                                          .entry("100", "k")
                                                          .type("10")
                                                          .enter()
                                                          .key("f")
                                                          .entry("1", "k")
                                                          .entry("100", "n")
                                                          .type("10")
                                                          .enter(),
                                                      [](state::Program& p) {
                                                          harness::runFilterDialog(p, kindOf(1));
                                                          harness::runFilterDialog(p, kindOf(1));
                                                      });
    // Returning shows that the second limit check took 1591.549 as plain Hz. Combined with the
    // kept prefix k it would be 1.59 MHz, and the dialog would have been abandoned.
    ASSERT_TRUE(run.outcome.returned);
    const state::Program& p = run.program();
    EXPECT_EQ(p.lastCase.texts.fText, "100");
    EXPECT_EQ(p.lastCase.texts.fPrefix, "k");
    EXPECT_EQ(p.lastCase.texts.fEntry, "100E3");
    EXPECT_NEAR(p.lastCase.fg, 1591.549F, 0.01F);
}

} // namespace
} // namespace filters
