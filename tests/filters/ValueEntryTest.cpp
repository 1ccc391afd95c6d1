/*
 * Runs the value steps of the filter dialogs without a visible page. One way, a typed number and
 * prefix become an exponent text, a joined text and a float; the other way, a computed float
 * becomes a short number, a prefix and cells on the page. Both work on lastCase, which the tests
 * fill before the call and inspect after it. Each test builds its own Bare, so nothing carries
 * over between rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "filters/ValueEntry.h"
#include "platform/headless/HeadlessBackend.h"
#include "state/FilterCase.h"
#include "state/Program.h"
#include "tests/TextLogOn.h"
#include "tests/filters/DialogHarness.h"

namespace filters {
namespace {

using harness::Keys;
using harness::screenText;

// A program whose page nobody looks at: for the steps that only touch values and texts.
struct Bare {
    // The order of these three matters: p is built on backend and textLog on p.page, and members
    // are constructed top down and destroyed bottom up.
    platform::HeadlessBackend backend;
    state::Program p{backend};
    tests::TextLogOn textLog{p.page};
};

// number, prefix and exponentBefore go in; the four fields after them must come out. name becomes
// part of the test's name, so it has to be unique in the table, without blanks or punctuation.
struct ConversionCase {
    const char* name;
    state::Dialog dialog;
    state::Quantity q;
    const char* number;
    const char* prefix;
    const char* exponentBefore;
    const char* exponent;
    const char* storedPrefix;
    const char* combined;
    float value;
};

class Conversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, AppendsTheExponentTextAndReadsTheLeadingNumber) {
    const ConversionCase& c = GetParam();
    Bare b;
    // f is const and still written through, so its members refer to the case itself:
    // convertQuantity, which gets only lastCase, sees these texts, and the same f shows the
    // results.
    const QuantityFields f = fieldsOf(b.p.lastCase, c.q);
    f.number = c.number;
    f.prefix = c.prefix;
    f.exponent = c.exponentBefore;
    convertQuantity(b.p.lastCase, c.dialog, c.q);
    EXPECT_EQ(f.exponent, c.exponent);
    EXPECT_EQ(f.prefix, c.storedPrefix);
    EXPECT_EQ(f.combined, c.combined);
    EXPECT_FLOAT_EQ(f.value, c.value);
}

// In the first row "4.7" and the E3 of k join to "4.7E3", read as 4700. Prefixes are stored in one
// spelling: u becomes µ, K becomes k. With an empty prefix the quantities differ: R and L go back
// to E0, while C keeps the exponent it had. An empty number leaves "E0" or "E-9", read as 0.
INSTANTIATE_TEST_SUITE_P(
    Filters, Conversion,
    testing::Values(ConversionCase{"r_4_7_kilo", state::Dialog::RC, state::Quantity::R, "4.7", "k",
                                   "", "E3", "k", "4.7E3", 4700},
                    ConversionCase{"c_100_nano", state::Dialog::RC, state::Quantity::C, "100", "n",
                                   "", "E-9", "n", "100E-9", 100E-9F},
                    ConversionCase{"c_10_micro_kept_as_mu", state::Dialog::RC, state::Quantity::C,
                                   "10", "u", "", "E-6", "µ", "10E-6", 10E-6F},
                    // K can only mean kilo: what came before plays no part.
                    ConversionCase{"r_upper_k_after_kilo", state::Dialog::RC, state::Quantity::R,
                                   "22", "K", "E3", "E3", "k", "22E3", 22000},
                    ConversionCase{"r_upper_k_at_start", state::Dialog::RC, state::Quantity::R,
                                   "22", "K", "", "E3", "k", "22E3", 22000},
                    ConversionCase{"r_upper_k_after_e0", state::Dialog::LC, state::Quantity::R,
                                   "22", "K", "E0", "E3", "k", "22E3", 22000},
                    ConversionCase{"fg_upper_k", state::Dialog::RL, state::Quantity::fg, "1.5", "K",
                                   "", "E3", "k", "1.5E3", 1500},
                    ConversionCase{"l_47_micro", state::Dialog::RL, state::Quantity::L, "47", "u",
                                   "", "E-6", "µ", "47E-6", 47E-6F},
                    // The quantity a mode computes is converted from its emptied texts.
                    ConversionCase{"computed_r_gets_e0", state::Dialog::RC, state::Quantity::R, "",
                                   "", "E3", "E0", "", "E0", 0},
                    ConversionCase{"computed_l_gets_e0", state::Dialog::RL, state::Quantity::L, "",
                                   "", "E-3", "E0", "", "E0", 0},
                    ConversionCase{"computed_c_keeps_exponent", state::Dialog::RC,
                                   state::Quantity::C, "", "", "E-9", "E-9", "", "E-9", 0},
                    ConversionCase{"computed_fg_keeps_last_prefix", state::Dialog::RC,
                                   state::Quantity::fg, "2", "k", "E3", "E3", "k", "2E3", 2000}),
    [](const auto& row) { return std::string(row.param.name); });

struct ComputedCase {
    const char* name;
    state::Quantity q;
    float value;
    const char* number; // number text
    const char* prefix;
    const char* cells; // columns 9 to 17 of the row
};

class ComputedDisplay : public testing::TestWithParam<ComputedCase> {};

TEST_P(ComputedDisplay, WritesTheValueOverItsDivisorAndThePrefix) {
    const ComputedCase& c = GetParam();
    Bare b;
    fieldsOf(b.p.lastCase, c.q).value = c.value;
    showComputed(b.p, b.p.lastCase, c.q, 14);
    const QuantityFields f = fieldsOf(b.p.lastCase, c.q);
    EXPECT_EQ(f.number, c.number);
    EXPECT_EQ(f.prefix, c.prefix);
    // Nine cells from column 9 reach one past the prefix in most rows, so a stray character behind
    // it would be noticed.
    EXPECT_EQ(screenText(b.textLog.records(), 14, 9, 9), c.cells);
}

// 4.7E-9 over 1E-9 gives 4.7 and n; 2.2E6 over 1E6 gives 2.2 and M, since kilo would need the
// eight cells of 2200.000. The text keeps its digits while the page rounds to three decimals,
// hence 628.3185 beside 628.319.
INSTANTIATE_TEST_SUITE_P(
    Filters, ComputedDisplay,
    testing::Values(
        ComputedCase{"c_4_7_nano", state::Quantity::C, 4.7E-9F, " 4.7", "n", "  4.700n "},
        ComputedCase{"c_4_7_pico", state::Quantity::C, 4.7E-12F, " 4.7", "p", "  4.700p "},
        ComputedCase{"l_0_5_micro", state::Quantity::L, 0.5E-6F, " .5", "µ", "  0.500µ "},
        ComputedCase{"l_0_5_nano", state::Quantity::L, 0.5E-9F, " .5", "n", "  0.500n "},
        // Too wide for the field in kilohms: megohms instead.
        ComputedCase{"r_2_2_mega", state::Quantity::R, 2.2E6F, " 2.2", "M", "  2.200M "},
        ComputedCase{"r_below_kilo_writes_no_prefix", state::Quantity::R, 628.3185F, " 628.3185",
                     "", "628.319  "}),
    [](const auto& row) { return std::string(row.param.name); });

// The result screen's summary shows a computed value in the texts its prefix was chosen for.
TEST(ComputedDisplay, LeavesTheTextsOfThePrefixItChose) {
    Bare b;
    b.p.lastCase.C = 159.155E-9F;
    showComputed(b.p, b.p.lastCase, state::Quantity::C, 14);
    b.p.lastCase.R = 1591.549F;
    showComputed(b.p, b.p.lastCase, state::Quantity::R, 13);
    b.p.lastCase.L = 0.0159F;
    showComputed(b.p, b.p.lastCase, state::Quantity::L, 14);
    const state::ValueTexts& t = b.p.lastCase.texts;
    EXPECT_EQ(t.cText + " " + t.cPrefix, " 159.155 n");
    EXPECT_EQ(t.rText + " " + t.rPrefix, " 1.591549 k");
    EXPECT_EQ(t.lText + " " + t.lPrefix, " 15.9 m");
}

// The step the LC dialog writes its L with.
TEST(ComputedDisplay, TakesAnotherFormatAndColumn) {
    Bare b;
    b.p.lastCase.L = 0.0125F;
    // 0.0125 over 1E-3 is 12.5, which "###.##" pads to the six cells " 12.50"; the prefix follows
    // directly, so seven cells from column 10 hold both.
    showComputed(b.p, b.p.lastCase, state::Quantity::L, 16, "###.##", 10);
    EXPECT_EQ(screenText(b.textLog.records(), 16, 10, 7), " 12.50m");
}

} // namespace
} // namespace filters
