/*
 * Table-driven tests pin how an R, C, L or fg value gets its unit prefix. Typed entries go through
 * prefixRow, which turns the whole prefix text into an exponent text and the prefix to store, or
 * into nothing. Computed values go through computedPrefix, which chooses a divisor by size, and
 * through fittingPrefix, which keeps that choice or moves to a larger prefix until the number fits
 * the output field. A row struct feeds one parameterised test, so a new case is a new row.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "filters/PrefixTables.h"
#include "graphics/NumberFormat.h"

namespace filters {
namespace {

struct EntryCase {
    // Becomes the test's name suffix through the lambda at the end of the table, so it must be
    // unique there and hold only letters, digits and underscores.
    const char* name;
    state::Dialog dialog;
    state::Quantity q;
    const char* entry;
    const char* exponent; // nullptr: not in the table
    // The prefix as kept after the lookup, which can differ from the typed text: K is stored as k,
    // and u as µ.
    const char* stored;
};

class PrefixEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(PrefixEntry, MapsTheWholeEntryTextOfItsQuantityAndDialog) {
    const EntryCase& c = GetParam();
    const std::optional<PrefixRow> row = prefixRow(c.dialog, c.q, c.entry);
    if (c.exponent == nullptr) {
        // The message dereferences row, but GoogleTest evaluates the streamed part only when the
        // check fails, that is when row holds a value.
        EXPECT_FALSE(row) << row->exponent;
        return;
    }
    ASSERT_TRUE(row);
    EXPECT_EQ(row->exponent, c.exponent);
    EXPECT_EQ(row->stored, c.stored);
}

// The same letter is judged per quantity and dialog. Upper K counts as kilo for R and fg but is
// refused for C, and nano exists for L in the RL dialog but not in LC. The empty text gives E0 for
// R and fg, while C has no such row. Matching covers the whole text, so "k " and "kΩ" fail
// although they start with a valid k.
INSTANTIATE_TEST_SUITE_P(
    Filters, PrefixEntry,
    testing::Values(
        EntryCase{"r_empty", state::Dialog::RC, state::Quantity::R, "", "E0", ""},
        EntryCase{"r_kilo", state::Dialog::RL, state::Quantity::R, "k", "E3", "k"},
        EntryCase{"r_mega_lc", state::Dialog::LC, state::Quantity::R, "M", "E6", "M"},
        EntryCase{"r_upper_k_is_kilo", state::Dialog::RC, state::Quantity::R, "K", "E3", "k"},
        EntryCase{"r_upper_k_lc", state::Dialog::LC, state::Quantity::R, "K", "E3", "k"},
        EntryCase{"r_upper_m_is_mega", state::Dialog::RL, state::Quantity::R, "M", "E6", "M"},
        EntryCase{"r_lower_m_refused", state::Dialog::RC, state::Quantity::R, "m", nullptr,
                  nullptr},
        EntryCase{"r_k_with_unit", state::Dialog::RC, state::Quantity::R, "kΩ", nullptr, nullptr},
        EntryCase{"r_trailing_blank", state::Dialog::RC, state::Quantity::R, "k ", nullptr,
                  nullptr},
        EntryCase{"c_micro", state::Dialog::RC, state::Quantity::C, "u", "E-6", "µ"},
        EntryCase{"c_nano", state::Dialog::RC, state::Quantity::C, "n", "E-9", "n"},
        EntryCase{"c_pico_lc", state::Dialog::LC, state::Quantity::C, "p", "E-12", "p"},
        EntryCase{"c_empty", state::Dialog::RC, state::Quantity::C, "", nullptr, nullptr},
        EntryCase{"c_milli", state::Dialog::RC, state::Quantity::C, "m", nullptr, nullptr},
        EntryCase{"l_micro_rl", state::Dialog::RL, state::Quantity::L, "u", "E-6", "µ"},
        EntryCase{"l_nano_rl", state::Dialog::RL, state::Quantity::L, "n", "E-9", "n"},
        EntryCase{"l_milli_lc", state::Dialog::LC, state::Quantity::L, "m", "E-3", "m"},
        EntryCase{"l_micro_lc", state::Dialog::LC, state::Quantity::L, "u", "E-6", "µ"},
        EntryCase{"l_nano_not_in_lc", state::Dialog::LC, state::Quantity::L, "n", nullptr, nullptr},
        EntryCase{"l_empty_computed", state::Dialog::RL, state::Quantity::L, "", "E0", ""},
        EntryCase{"fg_empty", state::Dialog::RC, state::Quantity::fg, "", "E0", ""},
        EntryCase{"fg_kilo", state::Dialog::RL, state::Quantity::fg, "k", "E3", "k"},
        EntryCase{"fg_mega_refused", state::Dialog::RC, state::Quantity::fg, "M", nullptr, nullptr},
        EntryCase{"fg_upper_k_is_kilo", state::Dialog::LC, state::Quantity::fg, "K", "E3", "k"},
        EntryCase{"c_upper_k_refused", state::Dialog::RC, state::Quantity::C, "K", nullptr,
                  nullptr},
        EntryCase{"c_upper_n_refused", state::Dialog::LC, state::Quantity::C, "N", nullptr,
                  nullptr},
        EntryCase{"l_upper_m_refused", state::Dialog::RL, state::Quantity::L, "M", nullptr,
                  nullptr},
        EntryCase{"c_typed_mu_refused", state::Dialog::RC, state::Quantity::C, "µ", nullptr,
                  nullptr}),
    [](const auto& row) { return std::string(row.param.name); });

struct SizeCase {
    const char* name;
    state::Quantity q;
    float value;
    // Dividing the value by this gives the number to print: 4.7E-9 over 1E-9 leaves 4.7 before the
    // n. The comparison is exact, so the table must hold the same float as the literal.
    float divisor;
    const char* prefix;
};

class ComputedPrefixChoice : public testing::TestWithParam<SizeCase> {};

TEST_P(ComputedPrefixChoice, LetsTheLastRowThatHoldsDecide) {
    const SizeCase& c = GetParam();
    const ComputedPrefix chosen = computedPrefix(c.q, c.value);
    EXPECT_EQ(chosen.divisor, c.divisor);
    EXPECT_EQ(chosen.prefix, c.prefix);
}

// 1000 Ω already takes k while 999 Ω stays bare, and 2.2E6 Ω still gets k, because this step looks
// at size and not at the field. For L, 1E-9 keeps µ, while 0.5E-9 falls to n.
INSTANTIATE_TEST_SUITE_P(
    Filters, ComputedPrefixChoice,
    testing::Values(SizeCase{"c_one_micro", state::Quantity::C, 0.000001F, 0.000001F, "µ"},
                    SizeCase{"c_4_7_nano", state::Quantity::C, 4.7E-9F, 0.000000001F, "n"},
                    SizeCase{"c_4_7_pico", state::Quantity::C, 4.7E-12F, 0.000000000001F, "p"},
                    SizeCase{"r_1000", state::Quantity::R, 1000, 1000, "k"},
                    SizeCase{"r_999", state::Quantity::R, 999, 1, ""},
                    SizeCase{"r_2_2_mega_stays_kilo", state::Quantity::R, 2.2E6F, 1000, "k"},
                    SizeCase{"l_one_henry", state::Quantity::L, 1, 1, ""},
                    SizeCase{"l_milli", state::Quantity::L, 0.015915F, 0.001F, "m"},
                    SizeCase{"l_0_5_micro", state::Quantity::L, 0.5E-6F, 0.000001F, "µ"},
                    SizeCase{"l_one_nano_still_micro", state::Quantity::L, 1E-9F, 0.000001F, "µ"},
                    SizeCase{"l_0_5_nano", state::Quantity::L, 0.5E-9F, 0.000000001F, "n"}),
    [](const auto& row) { return std::string(row.param.name); });

struct FitCase {
    const char* name;
    state::Quantity q;
    float value;
    const char* format;
    const char* prefix; // nullptr: no prefix lets the number fit
};

class FittingPrefix : public testing::TestWithParam<FitCase> {};

TEST_P(FittingPrefix, KeepsTheSizeChoiceOrClimbsUntilTheNumberFits) {
    const FitCase& c = GetParam();
    const std::optional<ComputedPrefix> chosen = fittingPrefix(c.q, c.value, c.format);
    if (c.prefix == nullptr) {
        EXPECT_FALSE(chosen) << chosen->prefix;
        return;
    }
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->prefix, c.prefix);
    // Checks the promise itself and not just the letter: value over divisor must fit the field.
    // The quotient is taken first and then widened to double.
    EXPECT_TRUE(graphics::fitsField(c.format, static_cast<double>(c.value / chosen->divisor)));
}

// Rounding decides the edge rows. 999999.6 Ω over 1000 is 999.9996, which three decimals turn into
// 1000.000, one digit too many for ###.###, so the prefix climbs to M. With ###.## 0.999996 H
// fails as 999.996 m and ends without a prefix. If the largest prefix is still too small, as when
// 1.5E9 Ω gives 1500 M, the result is empty; NaN and infinity end the same way.
INSTANTIATE_TEST_SUITE_P(
    Filters, FittingPrefix,
    testing::Values(
        FitCase{"r_kilo_fits", state::Quantity::R, 999000, "###.###", "k"},
        FitCase{"r_2_2_mega", state::Quantity::R, 2.2E6F, "###.###", "M"},
        FitCase{"r_rounds_up_out_of_kilo", state::Quantity::R, 999999.6F, "###.###", "M"},
        FitCase{"r_999_mega_fits", state::Quantity::R, 999.9E6F, "###.###", "M"},
        FitCase{"r_giga_fits_nowhere", state::Quantity::R, 1.5E9F, "###.###", nullptr},
        FitCase{"r_below_kilo_unchanged", state::Quantity::R, 628.3185F, "###.###", ""},
        FitCase{"r_rounds_up_out_of_ohms", state::Quantity::R, 999.9996F, "###.###", "k"},
        FitCase{"c_nano_unchanged", state::Quantity::C, 4.7E-9F, "###.###", "n"},
        FitCase{"c_rounds_up_out_of_nano", state::Quantity::C, 0.99999994E-6F, "###.###", "µ"},
        FitCase{"c_999_micro_fits", state::Quantity::C, 999E-6F, "###.###", "µ"},
        FitCase{"c_millifarad_fits_nowhere", state::Quantity::C, 1.5E-3F, "###.###", nullptr},
        FitCase{"l_999_henry_fits", state::Quantity::L, 999, "###.###", ""},
        FitCase{"l_1000_henry_fits_nowhere", state::Quantity::L, 1000, "###.###", nullptr},
        FitCase{"l_lc_field_rounds_up_out_of_milli", state::Quantity::L, 0.999996F, "###.##", ""},
        FitCase{"l_nano_unchanged", state::Quantity::L, 0.5E-9F, "###.###", "n"},
        FitCase{"not_a_number", state::Quantity::C, std::numeric_limits<float>::quiet_NaN(),
                "###.###", nullptr},
        FitCase{"infinite", state::Quantity::R, std::numeric_limits<float>::infinity(), "###.###",
                nullptr}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace filters
