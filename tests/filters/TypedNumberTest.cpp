/*
 * Checks how a typed number text and the exponent text of its prefix are merged into one text, and
 * what value that text then reads as. Each table row sends its pair through combinedText and the
 * result through graphics::leadingNumber, while isPlainNumber judges the typed text alone. A
 * second test drives the exponent far past the range of a float in both directions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "filters/TypedNumber.h"
#include "graphics/NumberFormat.h"

namespace filters {
namespace {

struct CombinedCase {
    const char* name;
    const char* number;
    const char* exponent;
    // A typed exponent is summed with the prefix's: "4.7e1" with "E-9" gives 1 - 9 = -8, so
    // "4.7E-8". Without a readable number just the exponent is left, as "E3" for "abc".
    const char* combined;
    float value;
    // Holds for texts that go in front of the exponent unchanged; an exponent of their own, a
    // trailing blank or an empty text already rules it out.
    bool plain;
};

class Combined : public testing::TestWithParam<CombinedCase> {};

// Whatever the number text holds, the prefix's exponent counts: a typed exponent adds to it and
// nothing behind the number hides it.
TEST_P(Combined, KeepsThePrefixWhateverFollowsTheNumber) {
    const CombinedCase& c = GetParam();
    const std::string combined = combinedText(c.number, c.exponent);
    EXPECT_EQ(combined, c.combined);
    EXPECT_FLOAT_EQ(graphics::leadingNumber(combined), c.value);
    EXPECT_EQ(isPlainNumber(c.number), c.plain);
}

INSTANTIATE_TEST_SUITE_P(
    Filters, Combined,
    testing::Values(CombinedCase{"plain_as_typed", "4.7", "E3", "4.7E3", 4700, true},
                    CombinedCase{"plain_signed", "-5", "E-9", "-5E-9", -5E-9F, true},
                    CombinedCase{"plain_point_first", ".5", "E0", ".5E0", 0.5F, true},
                    CombinedCase{"exponent_and_nano", "4.7e1", "E-9", "4.7E-8", 47E-9F, false},
                    CombinedCase{"exponent_and_kilo", "4.7E-2", "E3", "4.7E1", 47, false},
                    CombinedCase{"d_exponent", "2d3", "E-6", "2E-3", 0.002F, false},
                    CombinedCase{"signed_exponent", "1E+2", "E3", "1E5", 1E5F, false},
                    CombinedCase{"letter_without_digits", "4.7e", "E3", "4.7E3", 4700, false},
                    CombinedCase{"before_any_prefix", "4.7e1", "", "4.7E1", 47, false},
                    CombinedCase{"trailing_blank", "1 ", "E3", "1E3", 1000, false},
                    CombinedCase{"second_point", "1.2.3", "E3", "1.2E3", 1200, false},
                    CombinedCase{"letters_behind", "22abc", "E-12", "22E-12", 22E-12F, false},
                    CombinedCase{"no_number", "abc", "E3", "E3", 0, false},
                    CombinedCase{"nan_is_no_number", "nan", "E0", "E0", 0, false},
                    CombinedCase{"hex_is_zero", "0x10", "E3", "0E3", 0, false},
                    CombinedCase{"computed_quantity_empty", "", "E-9", "E-9", 0, false}),
    [](const auto& row) { return std::string(row.param.name); });

// A typed exponent of absurd length saturates rather than wrapping round to a usable value.
TEST(Combined, HugeTypedExponentStaysHuge) {
    // In both checks the prefix pulls against the typed exponent, E-12 on the huge one and E6 on
    // the tiny one, yet the results stay at infinity and 0.
    EXPECT_TRUE(std::isinf(graphics::leadingNumber(combinedText("1e99999999999", "E-12"))));
    EXPECT_EQ(graphics::leadingNumber(combinedText("1e-99999999999", "E6")), 0.0F);
}

} // namespace
} // namespace filters
