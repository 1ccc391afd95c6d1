/*
 * Fixes the exact text that numbers take on the screens and the way typed text becomes a number.
 * One group of cases writes a value into a field of "#" places with literal text around it,
 * another prints a single with up to seven digits, and the last reads the longest number at the
 * start of a text. The closing test chains reading and writing, as an entry does. Results are
 * compared exactly, so blanks, signs and the last bit of a single all count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "graphics/NumberFormat.h"

namespace graphics {
namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

// "#" marks a digit place and "." the point; the other characters of a format are copied as they
// stand. The name becomes part of the test's name, so it must be unique in the table.
struct FormatCase {
    const char* name;
    const char* format;
    double value;
    const char* expected;
};

class FormatUsing : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatUsing, WritesTheField) {
    const FormatCase& c = GetParam();
    // The two functions must agree: whatever formatUsing writes with a "%" is what fitsField
    // reports as not fitting.
    EXPECT_EQ(formatUsing(c.format, c.value), c.expected) << c.format << " " << c.value;
    // No format has a "%" of its own: it marks the overflow form.
    EXPECT_EQ(fitsField(c.format, c.value), std::string(c.expected).find('%') == std::string::npos)
        << c.format << " " << c.value;
}

// Short values are padded on the left: 7.07 in "##.##" needs five places and gets one blank.
// Values that are too long keep all their digits after a "%", so 100 gives "%100.00kHz". Rounding
// comes before the fit is judged: 99.96 in "##.#" becomes 100.0 and overflows. A minus sign uses
// up a place, so -5 fits "##" but not "#.#", while -0.5 fits "#.#" by dropping its zero.
INSTANTIATE_TEST_SUITE_P(
    NumberFormat, FormatUsing,
    testing::Values(
        FormatCase{"ug_leading_blank", "##.##", 7.0710678, " 7.07"},
        FormatCase{"khz_two_blanks", "###.###kHz", 1.5915494, "  1.592kHz"},
        FormatCase{"below_one_gets_its_zero", "###.###", 0.5, "  0.500"},
        FormatCase{"overflow_percent_and_all_digits", "###.###", 2200, "%2200.000"},
        FormatCase{"overflow_keeps_literal_text", "##.##kHz", 100, "%100.00kHz"},
        FormatCase{"text_before_and_after", "fres = ##.##kHz", 5.0329, "fres =  5.03kHz"},
        FormatCase{"utf8_literal_copied", "#####.#Ω", 447.2136, "  447.2Ω"},
        FormatCase{"no_point_rounds_to_integer", "#####Ω", 447.2136, "  447Ω"},
        FormatCase{"blank_literals_kept", "  ###.# ", 4.7, "    4.7 "},
        FormatCase{"wide_literal_prefix", "   ###.#MΩ", 4.7, "     4.7MΩ"},
        FormatCase{"decimals_zero_filled", "##.#Vss", 24, "24.0Vss"},
        FormatCase{"micro_sign_after", "#.#µF", 2.2, "2.2µF"},
        FormatCase{"half_away_from_zero", "###Hz", 722.5, "723Hz"},
        FormatCase{"half_away_from_zero_negative", "##.#", -0.25, "-0.3"},
        // 0.45f is 0.4499999881: taken at its seven digits, as typed.
        FormatCase{"single_taken_at_seven_digits", "#.#", static_cast<double>(0.45F), "0.5"},
        FormatCase{"carry_grows_into_overflow", "##.#", 99.96, "%100.0"},
        FormatCase{"minus_takes_a_place", "##kΩ", -5, "-5kΩ"},
        FormatCase{"minus_overflows_a_full_field", "#.#kΩ", -5, "%-5.0kΩ"},
        FormatCase{"minus_drops_the_zero_when_tight", "#.#kΩ", -0.5, "-.5kΩ"},
        FormatCase{"no_integer_places", ".##", 0.5, ".50"},
        FormatCase{"rounded_to_zero_shows_no_minus", "##.#", -0.01, " 0.0"},
        FormatCase{"zero", "###.###", 0, "  0.000"},
        FormatCase{"huge_value_all_digits", "###", 1.0e12, "%1000000000000"},
        FormatCase{"nan_marked_as_overflow", "##.#", std::nan(""), "%NaN"},
        FormatCase{"infinity_marked_as_overflow", "##.#kHz", Inf, "%InfkHz"},
        FormatCase{"minus_infinity", "##.#", -Inf, "%-Inf"},
        FormatCase{"no_field_is_literal", "kHz", 5, "kHz"},
        // The rest of the program's formats, each with a value it shows.
        FormatCase{"one_decimal", "##.#", 7.0710678, " 7.1"},
        FormatCase{"below_one_in_two_places", "##.#", 0.5, " 0.5"},
        FormatCase{"fg_entry", " ####.# ", 1591.5494, " 1591.5 "},
        FormatCase{"two_decimals", "###.##", 3.14159, "  3.14"},
        FormatCase{"leading_blank_literal", " #####.#", 447.2136, "   447.2"},
        FormatCase{"six_blanks_then_ohms", "      ###Ω", 100, "      100Ω"},
        FormatCase{"kilo_ohms_one_decimal", "   ###.#kΩ", 1.5915494, "     1.6kΩ"},
        FormatCase{"volts", "##.##V", 7.0710678, " 7.07V"},
        FormatCase{"fg_summary", "fg = ##.##kHz", 1.5915494, "fg =  1.59kHz"},
        FormatCase{"whole_kilo_ohms", "###kΩ", 47, " 47kΩ"},
        FormatCase{"mega_ohms", "##.#MΩ", 1, " 1.0MΩ"},
        FormatCase{"nano_farad_one_decimal", "##.#nF", 4.7, " 4.7nF"},
        FormatCase{"nano_farad_two_places", "##nF", 47, "47nF"},
        FormatCase{"nano_farad_three_places", "###nF", 100, "100nF"}),
    [](const auto& row) { return std::string(row.param.name); });

struct NumberTextCase {
    const char* name;
    // A single, so the literal is rounded to the nearest float before the function sees it; the
    // smallest case, 1.0e-45F, therefore prints as 1.401298E-45.
    float value;
    const char* expected;
};

class NumberText : public testing::TestWithParam<NumberTextCase> {};

TEST_P(NumberText, PrintsLikeTheProgram) {
    const NumberTextCase& c = GetParam();
    EXPECT_EQ(numberText(c.value), c.expected);
}

// The first place is for the sign: a blank, or "-" for negative values, with -0 shown as 0. Plain
// notation holds up to seven digits on either side of the point, so 9999999 is written out and
// 1.0e7 becomes 1E+07, and 1.0e-7 fits while 1.2e-7 would need eight places. Exact halves go to
// the even digit, unlike in the fields above: 1234567.5 and 1234568.5 both give 1234568.
INSTANTIATE_TEST_SUITE_P(
    NumberFormat, NumberText,
    testing::Values(NumberTextCase{"seven_digits", 1.591549F, " 1.591549"},
                    NumberTextCase{"below_one_without_zero", 0.5F, " .5"},
                    NumberTextCase{"negative_integer", -5.0F, "-5"},
                    NumberTextCase{"zero", 0.0F, " 0"},
                    NumberTextCase{"negative_zero", -0.0F, " 0"},
                    NumberTextCase{"trailing_zeros_dropped", 100.0F, " 100"},
                    NumberTextCase{"rounded_to_seven", 123456.78F, " 123456.8"},
                    NumberTextCase{"exact_half_up_to_even", 1234567.5F, " 1234568"},
                    NumberTextCase{"exact_half_down_to_even", 1234568.5F, " 1234568"},
                    NumberTextCase{"ideal_damping", 447.2136F, " 447.2136"},
                    NumberTextCase{"seven_integer_digits", 9999999.0F, " 9999999"},
                    NumberTextCase{"eight_integer_digits", 1.0e7F, " 1E+07"},
                    NumberTextCase{"exponent_mantissa", 1.5e8F, " 1.5E+08"},
                    NumberTextCase{"seven_places", 1.0e-7F, " .0000001"},
                    NumberTextCase{"eight_places", 1.2e-7F, " 1.2E-07"},
                    NumberTextCase{"small_negative", -0.25F, "-.25"},
                    NumberTextCase{"nano", 1.0e-9F, " 1E-09"},
                    NumberTextCase{"eight_places_from_digits", 0.01234567F, " 1.234567E-02"},
                    NumberTextCase{"smallest_single", 1.0e-45F, " 1.401298E-45"},
                    NumberTextCase{"infinity", std::numeric_limits<float>::infinity(), " Inf"},
                    NumberTextCase{"nan", std::numeric_limits<float>::quiet_NaN(), " NaN"}),
    [](const auto& row) { return std::string(row.param.name); });

// Fewer digits for a text that must be short: rounded, trailing zeros dropped, the same forms.
TEST(NumberFormat, NumberTextWithFewerDigits) {
    const struct {
        float value;
        // The count is held between 1 and 7: asking for 0 digits still shows one, and asking for 9
        // shows no more than seven.
        int digits;
        // Digits rounded away before the point become zeros, so 447.2136 with one digit is 400. A
        // carry may lengthen the number, as 999.96 with three digits gives 1000.
        const char* expected;
    } cases[] = {
        {1.591549F, 3, " 1.59"},       {447.2136F, 1, " 400"},
        {999.96F, 3, " 1000"},         {1.234567E-30F, 2, " 1.2E-30"},
        {-1.234567E-30F, 1, "-1E-30"}, {0.0123F, 2, " .012"},
        {1.0E7F, 2, " 1E+07"},         {5.0F, 0, " 5"},
        {1.591549F, 9, " 1.591549"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberText(c.value, c.digits), c.expected) << c.value << " " << c.digits;
    }
}

TEST(NumberFormat, NumericPrintAddsOneBlank) {
    // The same text as numberText gives, " .5", with one blank after it.
    EXPECT_EQ(numericPrintText(0.5F), " .5 ");
}

struct LeadingCase {
    const char* name;
    const char* text;
    // Compared for equality, not nearness: the result must be the float closest to the decimal
    // text.
    float expected;
};

class LeadingNumber : public testing::TestWithParam<LeadingCase> {};

// Skips blanks, tabs and line feeds, then reads a sign, digits with one point and an exponent, and
// stops at the first character that does not fit. Text without a number gives 0, and an exponent
// mark without digits is left out, so "1e+" reads as 1.
TEST_P(LeadingNumber, ReadsTheLongestNumber) {
    const LeadingCase& c = GetParam();
    EXPECT_EQ(leadingNumber(c.text), c.expected) << '"' << c.text << '"';
}

// Singles lie 2 apart from 16777216 on, so 16777217 is a midpoint and goes to the even neighbour.
// The case just past it must round up to 16777218; converting to double first would lose the last
// digit and give 16777216. Exponents far out of range end in infinity or 0, and a zero mantissa
// stays 0 whatever its exponent.
INSTANTIATE_TEST_SUITE_P(
    NumberFormat, LeadingNumber,
    testing::Values(LeadingCase{"exponent_text", "4.7E3", 4700.0F},
                    LeadingCase{"negative_exponent", "100E-9", 100E-9F},
                    LeadingCase{"d_exponent_and_leading_point", "-.5d2", -50.0F},
                    LeadingCase{"lower_case_exponent", "2e-3", 0.002F},
                    LeadingCase{"exponent_without_digits_ignored", "1e", 1.0F},
                    LeadingCase{"exponent_sign_without_digits", "1e+", 1.0F},
                    LeadingCase{"comma_ends", "  1,5", 1.0F},
                    LeadingCase{"not_a_number", "abc", 0.0F}, LeadingCase{"empty", "", 0.0F},
                    LeadingCase{"sign_alone", "-", 0.0F}, LeadingCase{"point_alone", ".", 0.0F},
                    LeadingCase{"tabs_and_line_feeds_skipped", "\t\n 7x", 7.0F},
                    LeadingCase{"plus_sign", "+3", 3.0F},
                    LeadingCase{"midpoint_to_even", "16777217", 16777216.0F},
                    LeadingCase{"just_past_midpoint", "16777217.000000001", 16777218.0F},
                    LeadingCase{"point_then_exponent", "1677721.7E1", 16777216.0F},
                    LeadingCase{"second_point_ends", "1.2.3", 1.2F},
                    LeadingCase{"trailing_point", "5.", 5.0F},
                    LeadingCase{"blank_before_sign_only", "- 5", 0.0F},
                    LeadingCase{"overflow_is_infinite", "1e99999999999999999999",
                                std::numeric_limits<float>::infinity()},
                    LeadingCase{"beyond_single_is_infinite", "-1e50",
                                -std::numeric_limits<float>::infinity()},
                    LeadingCase{"underflow_is_zero", "1e-99999", 0.0F},
                    LeadingCase{"zero_with_huge_exponent", "0e99999", 0.0F},
                    LeadingCase{"tiny_fraction_huge_exponent", ".0001e100000",
                                std::numeric_limits<float>::infinity()}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(NumberFormat, LongDigitRunsStayExact) {
    // 1 followed by 400 zeros lies far beyond the largest single, so the result is infinity.
    EXPECT_EQ(leadingNumber("1" + std::string(400, '0')), std::numeric_limits<float>::infinity());
    // The digits alone stand for 1E-401, which even a double would turn into 0. The exponent of
    // 401 brings the value back to 1, so digits and exponent must be combined before the range is
    // judged.
    EXPECT_EQ(leadingNumber("0." + std::string(400, '0') + "1e401"), 1.0F);
}

// The entry path: a typed number and its prefix come back as the display shows them.
TEST(NumberFormat, TypedValuesRoundTrip) {
    EXPECT_EQ(numberText(leadingNumber("4.7")), " 4.7");
    // Widening 4.7F to double gives about 4.6999998; rounding to the field's one decimal hides
    // that. The field takes five places, so 4.7 gets two blanks besides the two literal ones.
    EXPECT_EQ(formatUsing("  ###.# ", static_cast<double>(leadingNumber("4.7"))), "    4.7 ");
    // A typed exponent of 0 changes nothing, and seven digits survive the trip through a single.
    EXPECT_EQ(numberText(leadingNumber("447.2136E0")), " 447.2136");
}

} // namespace
} // namespace graphics
