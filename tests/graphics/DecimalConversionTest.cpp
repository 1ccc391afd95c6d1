/*
 * Holds the portable conversions between binary numbers and decimal digits against fixed cases and
 * against the standard library's to_chars and from_chars. significantDigits is compared with
 * digits taken from to_chars output; nearestFloat gets the digits of a text whose whole form goes
 * to from_chars. The two sides count exponents differently: DecimalDigits gives the power of ten
 * of the first digit, nearestFloat takes that of the last one.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "graphics/DecimalConversion.h"

namespace graphics {
namespace {

// The native library's exactly rounded conversions are the reference the portable ones must
// match on every build.
DecimalDigits referenceDigits(double magnitude, int count) {
    char buffer[64];
    // Scientific form puts one digit before the point, so count digits need a precision of count -
    // 1: seven digits of 1234567.5 give "1.234568e+06".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                         std::chars_format::scientific, count - 1);
    EXPECT_EQ(ec, std::errc{});
    DecimalDigits d;
    const char* p = buffer;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') {
            d.digits.push_back(*p);
        }
    }
    // from_chars accepts a minus but no plus, so a plus is stepped over: "e+06" is read from "06",
    // "e-45" from "-45".
    std::from_chars(p[1] == '+' ? p + 2 : p + 1, end, d.exponent);
    return d;
}

// `text` in scientific notation as digits and the power of ten of the last one.
std::pair<std::string, int> splitScientific(const std::string& text) {
    // Each digit behind the point moves the last digit's power down by one: "1.25e+03" gives "125"
    // and 3 - 2 = 1, that is 125 times ten. The text must contain an e with an exponent after it,
    // because the character behind the e is read unchecked.
    std::string digits;
    std::size_t i = 0;
    int afterPoint = 0;
    bool point = false;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            point = true;
        } else {
            digits.push_back(text[i]);
            afterPoint += point ? 1 : 0;
        }
    }
    int exponent = 0;
    std::from_chars(text.data() + i + (text[i + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);
    return {digits, exponent - afterPoint};
}

float referenceFloat(const std::string& text) {
    float f = 0.0F;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), f);
    if (ec == std::errc::result_out_of_range) {
        // libstdc++ leaves the value alone out of range; the sign of the exponent tells which.
        return text.find("e-") == std::string::npos ? std::numeric_limits<float>::infinity() : 0.0F;
    }
    return f;
}

std::string exactScientific(double value, int precision) {
    // precision counts the digits behind the point. The 120 asked for below write a midpoint of
    // two floats in full: 2^-150, the finest step, has 105 significant digits, and a factor of up
    // to 25 bits adds at most eight.
    char buffer[1200];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                         std::chars_format::scientific, precision);
    return std::string(buffer, end);
}

struct DigitsCase {
    const char* name;
    double magnitude;
    int count;
    const char* digits;
    int exponent;
};

class SignificantDigits : public testing::TestWithParam<DigitsCase> {};

TEST_P(SignificantDigits, RoundsTheExactValue) {
    const DigitsCase& c = GetParam();
    const DecimalDigits d = significantDigits(c.magnitude, c.count);
    EXPECT_EQ(d.digits, c.digits);
    EXPECT_EQ(d.exponent, c.exponent);
}

// Ties go to the even digit: 1234567.5 ends in 8, and so does 1234568.5. 9999999.5 rounds up to
// 10000000, so its seven digits become "1000000" and the exponent rises to 7. The stored 0.15 lies
// slightly below its text and therefore rounds to 1, where an exact tie would give 2.
INSTANTIATE_TEST_SUITE_P(
    DecimalConversion, SignificantDigits,
    testing::Values(DigitsCase{"half_up_to_even", 1234567.5, 7, "1234568", 6},
                    DigitsCase{"half_down_to_even", 1234568.5, 7, "1234568", 6},
                    DigitsCase{"just_above_half", 1234568.5000001, 7, "1234569", 6},
                    DigitsCase{"carry_into_next_decade", 9999999.5, 7, "1000000", 7},
                    DigitsCase{"one_digit_half_to_even", 2.5, 1, "2", 0},
                    DigitsCase{"binary_value_below_its_text", 0.45F, 7, "4500000", -1},
                    DigitsCase{"binary_value_decides_not_text", 0.15, 1, "1", -1},
                    DigitsCase{"exact_power_of_ten", 1000.0, 4, "1000", 3},
                    DigitsCase{"smallest_double", 4.9406564584124654e-324, 7, "4940656", -324},
                    DigitsCase{"largest_double", std::numeric_limits<double>::max(), 9, "179769313",
                               308},
                    DigitsCase{"smallest_float", 1.0e-45F, 7, "1401298", -45}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DecimalConversion, SignificantDigitsMatchTheLibraryOverTheWholeRange) {
    const std::uint32_t seed = 20240615;
    std::mt19937_64 random(seed);
    for (int i = 0; i < 4000; ++i) {
        // Any finite positive double from its bits, and every float on the way.
        double magnitude = std::bit_cast<double>(random() & 0x7FEF'FFFF'FFFF'FFFFULL);
        if (i % 2 == 1) {
            // Like the mask above, this one clears the sign and the lowest exponent bit. The
            // exponent then cannot be all ones, which would mean an infinity or a NaN.
            magnitude = static_cast<double>(
                std::bit_cast<float>(static_cast<std::uint32_t>(random() & 0x7F7F'FFFFU)));
        }
        // Zero has no first significant digit whose power of ten could be compared.
        if (magnitude == 0.0) {
            continue;
        }
        // Counts run from 1 to 9. As 9 is odd and doubles and floats alternate, both kinds meet
        // each count.
        const int count = 1 + i % 9;
        const DecimalDigits expected = referenceDigits(magnitude, count);
        const DecimalDigits d = significantDigits(magnitude, count);
        ASSERT_EQ(d.digits, expected.digits) << "seed " << seed << " value " << magnitude;
        ASSERT_EQ(d.exponent, expected.exponent) << "seed " << seed << " value " << magnitude;
    }
}

// The value is digits times ten to the exponent, counted from the last digit: "000470000" with -5
// is 4.7.
struct FloatCase {
    const char* name;
    const char* digits;
    int exponent;
    float expected;
};

class NearestFloat : public testing::TestWithParam<FloatCase> {};

TEST_P(NearestFloat, RoundsTheExactValue) {
    const FloatCase& c = GetParam();
    // Compared without tolerance, since a neighbouring float is already a wrong result.
    EXPECT_EQ(nearestFloat(c.digits, c.exponent), c.expected) << c.digits << "e" << c.exponent;
}

constexpr float FloatMax = std::numeric_limits<float>::max();
constexpr float FloatInf = std::numeric_limits<float>::infinity();
constexpr float SmallestFloat = std::numeric_limits<float>::denorm_min();

// 16777217 lies halfway between the floats 16777216 and 16777218 and goes to the one with the even
// mantissa, the lower; 16777219 goes up to 16777220 by the same rule. A single digit far behind
// such a midpoint must still tip it upwards.
INSTANTIATE_TEST_SUITE_P(
    DecimalConversion, NearestFloat,
    testing::Values(
        FloatCase{"half_down_to_even", "16777217", 0, 16777216.0F},
        FloatCase{"half_up_to_even", "16777219", 0, 16777220.0F},
        FloatCase{"leading_and_trailing_zeros", "000470000", -5, 4.7F},
        FloatCase{"only_zeros", "0000", 5, 0.0F},
        // The midpoint between the largest float and 2^128 rounds to even: infinity.
        FloatCase{"midpoint_above_largest", "340282356779733661637539395458142568448", 0, FloatInf},
        FloatCase{"just_below_that_midpoint", "340282356779733661637539395458142568447", 0,
                  FloatMax},
        // Half the smallest subnormal rounds to even (0); a hair more gives the subnormal.
        FloatCase{"half_smallest_subnormal",
                  "700649232162408535461864791644958065640130970938257885878534141944895541342930"
                  "300743319094181060791015625",
                  -150, 0.0F},
        FloatCase{"above_half_smallest_subnormal",
                  "700649232162408535461864791644958065640130970938257885878534141944895541342930"
                  "3007433190941810607910156250000000000000000000000000000000001",
                  -184, SmallestFloat},
        FloatCase{"far_too_large", "1", 39, FloatInf}, FloatCase{"far_too_small", "9", -47, 0.0F},
        // A midpoint followed by a digit far beyond the kept ones still rounds up.
        FloatCase{"long_text_past_a_midpoint",
                  "16777217000000000000000000000000000000000000000000000000000000000000000000000"
                  "000000000000000000000000000000000000000000000000000000000000000000000000001",
                  -144, 16777218.0F}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DecimalConversion, NearestFloatMatchesTheLibraryAtMidpointsAndShortTexts) {
    const std::uint32_t seed = 7734;
    std::mt19937 random(seed);
    for (int i = 0; i < 4000; ++i) {
        // The remainder stops one short of the largest float's bits, so next is finite and so is
        // the midpoint.
        const auto bits = static_cast<std::uint32_t>(random() % 0x7F7F'FFFFU);
        const float f = std::bit_cast<float>(bits);
        const float next = std::nextafter(f, FloatInf);
        // The exact midpoint (a double holds it), a little off it either way, short texts, and
        // typed values: up to nine digits and a small power of ten.
        const double midpoint = (static_cast<double>(f) + static_cast<double>(next)) / 2;
        // The midpoint's neighbours differ from it by about one part in 10^16, far more than
        // rounding at 120 digits can hide, so their texts stay on their own side.
        const std::string texts[] = {
            exactScientific(midpoint, 120),
            exactScientific(std::nextafter(midpoint, 0.0), 120),
            exactScientific(std::nextafter(midpoint, 1.0e300), 120),
            exactScientific(static_cast<double>(f), static_cast<int>(random() % 12)),
            std::to_string(random() % 1'000'000'000) + "e" +
                std::to_string(static_cast<int>(random() % 23) - 11),
        };
        for (const std::string& text : texts) {
            const auto [digits, exponent] = splitScientific(text);
            ASSERT_EQ(nearestFloat(digits, exponent), referenceFloat(text))
                << "seed " << seed << " text " << text;
        }
    }
}

} // namespace
} // namespace graphics
