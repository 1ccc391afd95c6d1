#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "filters/PrefixTables.h"

namespace filters {
namespace {

struct EntryCase {
    const char* name;
    state::Dialog dialog;
    state::Quantity q;
    const char* entry;
    const char* exponent; // nullptr: not in the table
    const char* stored;
};

class PrefixEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(PrefixEntry, MapsTheWholeEntryTextOfItsQuantityAndDialog) {
    const EntryCase& c = GetParam();
    const std::optional<PrefixRow> row = prefixRow(c.dialog, c.q, c.entry);
    if (c.exponent == nullptr) {
        EXPECT_FALSE(row) << row->exponent;
        return;
    }
    ASSERT_TRUE(row);
    EXPECT_EQ(row->exponent, c.exponent);
    EXPECT_EQ(row->stored, c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Filters, PrefixEntry,
    testing::Values(
        EntryCase{"r_empty", state::Dialog::RC, state::Quantity::R, "", "E0", ""},
        EntryCase{"r_kilo", state::Dialog::RL, state::Quantity::R, "k", "E3", "k"},
        EntryCase{"r_mega_lc", state::Dialog::LC, state::Quantity::R, "M", "E6", "M"},
        EntryCase{"r_upper_k", state::Dialog::RC, state::Quantity::R, "K", nullptr, nullptr},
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
        EntryCase{"fg_mega_refused", state::Dialog::RC, state::Quantity::fg, "M", nullptr,
                  nullptr}),
    [](const auto& row) { return std::string(row.param.name); });

struct SizeCase {
    const char* name;
    state::Quantity q;
    float value;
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

} // namespace
} // namespace filters
