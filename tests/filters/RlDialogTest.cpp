/*
 * Scripted keys run the RL dialog, and the settled R, L and fg are compared together with screen
 * cells, stored prefix texts and the colour of the calculation line. Mode f computes fg = R/(2πL),
 * mode l the inductance from R and fg, mode r the resistance from L and fg. The table runs the
 * dialog as kind 3; a separate test runs kind 4 in mode r to check its title, the R row and the
 * output formula.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "filters/Dialogs.h"
#include "state/ColourSlots.h"
#include "state/FilterCase.h"
#include "tests/FilterKindOf.h"
#include "tests/filters/DialogHarness.h"

namespace filters {
namespace {

using harness::Cells;
using harness::expectNear;
using harness::Keys;

struct RlCase {
    const char* name;
    Keys keys{};
    bool abandoned = false;
    std::optional<float> R{}, L{}, fg{}; // to 6 significant digits
    std::vector<Cells> cells{};
    const char* lPrefix = nullptr;
    // Exponent text kept for L. A typed 100 m leaves E-3, while a computed L leaves E0 even though
    // its prefix is m: mode_l_100_1k gives 100/(2π·1000) = 15.915 mH.
    const char* lExp = nullptr;
    // Mode f draws this line in SecondaryText, modes l and r in MainText. Because 0 means skip, a
    // line expected in slot 0 could not be checked through this field.
    int calculationSlot = 0; // colour of the line at y = 348; 0: not checked
    const char* modeKey = nullptr;
};

void PrintTo(const RlCase& c, std::ostream* os) {
    *os << c.name;
}

class RlDialog : public testing::TestWithParam<RlCase> {};

TEST_P(RlDialog, SettlesTheValuesAndShowsThem) {
    const RlCase& c = GetParam();
    const harness::Run run = harness::runOnDialogPage(
        c.keys, [](state::Program& p) { harness::runFilterDialog(p, kindOf(3)); });
    // empty_inductance_prefix_abandons ends its script right after the empty prefix, so a dialog
    // that accepted it would go on waiting and fail here.
    ASSERT_TRUE(run.outcome.returned || run.outcome.abandoned) << "still waiting for keys";
    EXPECT_EQ(run.outcome.abandoned, c.abandoned);
    const state::Program& p = run.program();
    expectNear(c.R, p.lastCase.R, "R");
    expectNear(c.L, p.lastCase.L, "L");
    expectNear(c.fg, p.lastCase.fg, "fg");
    harness::expectCells(run, c.cells);
    if (c.lPrefix != nullptr) {
        EXPECT_EQ(p.lastCase.texts.lPrefix, c.lPrefix);
    }
    if (c.lExp != nullptr) {
        EXPECT_EQ(p.lastCase.texts.lExp, c.lExp);
    }
    if (c.modeKey != nullptr) {
        // The key that chose the mode is echoed after the prompt, no other.
        std::string echoed;
        // In other_mode_keys_wait the key c, a valid mode in the RC dialog, is pressed first and
        // must not be echoed, which leaves exactly l.
        for (const graphics::TextRecord& r : run.log()) {
            if (r.kind == graphics::TextRecord::Kind::Print && r.rowOrY == 27 &&
                r.columnOrX == 78) {
                echoed += r.text;
            }
        }
        EXPECT_EQ(echoed, c.modeKey);
    }
    if (c.calculationSlot != 0) {
        const auto lines = harness::pixelTexts(run.log(), 348);
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_EQ(lines[0].attribute, p.colour(c.calculationSlot) & 15);
    }
}

Keys rl(const char* mode) {
    return Keys().key(mode);
}

// R is small in the µH and nH rows, which keeps fg below 100 kHz: 0.1/(2π·500E-9) is 31.8 kHz,
// while 1 Ω would give 318 kHz and a refusal. 100 H is typed as 100000 m, since an empty prefix
// abandons for a typed L although prefixRow has a row for it. A typed u is shown as u but stored
// as µ. With fg = 0, L = R/(2π·fg) must not be reached.
INSTANTIATE_TEST_SUITE_P(
    Filters, RlDialog,
    testing::Values(
        RlCase{"mode_f_1k_100m",
               rl("f").entry("1", "k").entry("100", "m").type("10").enter(),
               false,
               1000,
               0.1F,
               1591.549F,
               {{13, 8, "     1.0kΩ"}, {14, 8, "  100.0 m"}, {15, 9, "  1.592kHz"}},
               "m",
               "E-3",
               state::slot::SecondaryText},
        RlCase{"mode_l_100_1k",
               rl("l").entry("100", "").entry("1", "k").type("10").enter(),
               false,
               100,
               15.91549E-3F,
               1000,
               {{13, 8, "      100Ω"}, {14, 9, " 15.915m"}, {12, 2, "                       "}},
               "m",
               "E0",
               state::slot::MainText},
        RlCase{"mode_r_10m_10k",
               rl("r").entry("10", "m").entry("10", "k").type("10").enter(),
               false,
               628.3185F,
               0.01F,
               10000,
               {{13, 9, "628.319 Ω"}},
               nullptr,
               nullptr,
               state::slot::MainText},
        RlCase{"micro_henry_kept_as_mu",
               rl("f").entry("1", "").entry("47", "u").type("10").enter(),
               false,
               1,
               47E-6F,
               std::nullopt,
               {{14, 8, "   47.0 u"}},
               "µ",
               "E-6"},
        RlCase{"nano_henry",
               rl("f").entry("0.1", "").entry("500", "n").type("10").enter(),
               false,
               0.1F,
               500E-9F,
               std::nullopt,
               {{14, 8, "  500.0 n"}},
               "n",
               "E-9"},
        RlCase{"mega_ohm_by_size",
               rl("f").entry("4.7", "M").entry("100000", "m").type("10").enter(),
               false,
               4.7E6F,
               100,
               std::nullopt,
               {{13, 8, "     4.7MΩ"}}},
        RlCase{"ohm_by_size",
               rl("f").entry("820", "").entry("100", "m").type("10").enter(),
               false,
               820,
               0.1F,
               std::nullopt,
               {{13, 8, "      820Ω"}}},
        RlCase{"empty_inductance_prefix_abandons", rl("f").entry("1", "k").entry("100", ""), true},
        RlCase{"computed_fg_refused",
               rl("f").entry("1", "k").entry("1", "m"),
               true,
               1000,
               0.001F,
               159154.9F,
               {{15, 9, "159.155kHz"},
                {23, 35, "Frequenz zu groß -> Neue Eingabe !"},
                {24, 35, "Programm nur bis 100kHz ausgelegt."}}},
        RlCase{"zero_frequency_abandons_before_dividing", rl("l").entry("100", "").entry("0", ""),
               true},
        RlCase{"other_mode_keys_wait",
               rl("c").key("l").entry("100", "").entry("1", "k").type("10").enter(),
               false,
               100,
               15.91549E-3F,
               1000,
               {},
               nullptr,
               nullptr,
               0,
               "l"}),
    [](const auto& row) { return std::string(row.param.name); });

// In mode r the R row stays empty while L and fg are typed.
TEST(RlDialogLayout, ModeRLeavesTheResistanceRowUntilItIsComputed) {
    // Typed 10 mH and 10 kHz give R = 2π·10000·0.01 = 628.3185 Ω. The script stops there without a
    // U1, so the dialog is left waiting and its outcome is not checked.
    const harness::Run run =
        harness::runOnDialogPage(rl("r").entry("10", "m").entry("10", "k"),
                                 [](state::Program& p) { harness::runFilterDialog(p, kindOf(4)); });
    EXPECT_EQ(harness::screenText(run.log(), 10, 33, 13), "RL - Hochpass");
    // Reads 16 cells from column 2, so label, number and unit must line up in one row. The blank
    // before Ω is the place of the prefix, which is empty below 1000 Ω.
    EXPECT_EQ(harness::screenText(run.log(), 13, 2, 16), "  R  = 628.319 Ω");
    const auto u2 = harness::pixelTexts(run.log(), 390);
    ASSERT_EQ(u2.size(), 1U);
    // The high-pass takes U2 across the inductor, hence UL.
    EXPECT_EQ(u2[0].text, "U2 = UL = U1∙─────────── = ");
}

} // namespace
} // namespace filters
