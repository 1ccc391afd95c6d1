#include "graphics/DecimalConversion.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "graphics/BigNatural.h"

namespace graphics {
namespace {

// Beyond this many significant digits a decimal text is cut and marked by one more digit 1: the
// exact midpoints between two floats have fewer digits, so the cut text rounds the same way.
constexpr std::size_t KeptDigits = 120;
// Decimal powers of the leading digit outside which a float is infinite or 0 for certain.
constexpr std::int64_t HighestFloatDecade = 38;
constexpr std::int64_t LowestFloatDecade = -46;
// A float's 24-bit significand, its smallest power of two (subnormals) and its largest.
constexpr std::uint32_t SignificandLimit = std::uint32_t{1} << 24;
constexpr int LowestFloatPower = -149;
constexpr int HighestFloatPower = 104;
// Digits and powers of ten that a float holds exactly: one float multiplication or division of
// the two is then the exactly rounded result.
constexpr std::size_t ExactFloatDigits = 7;
constexpr std::int64_t ExactFloatDecades = 10;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// True when the remainder of a division is more than half the divisor, or exactly half and the
// quotient odd: the quotient is then rounded up.
bool roundsUp(BigNatural remainder, const BigNatural& divisor, std::uint32_t quotient) {
    remainder.shiftLeft(1);
    const auto order = remainder <=> divisor;
    return order > 0 || (order == 0 && (quotient & 1U) != 0);
}

} // namespace

DecimalDigits significantDigits(double magnitude, int count) {
    if (!std::isfinite(magnitude) || magnitude <= 0.0 || count < 1 || count > 9) {
        throw std::domain_error("significantDigits: needs a finite magnitude and 1 to 9 digits");
    }
    // The double as mantissa x 2^power, read from its bits (memcpy: not every library has
    // std::bit_cast yet).
    static_assert(sizeof(double) == sizeof(std::uint64_t));
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FFU);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t mantissa = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int power = biased == 0 ? -1074 : biased - 1075;

    BigNatural value(mantissa);
    BigNatural unit(1);
    if (power >= 0) {
        value.shiftLeft(power);
    } else {
        unit.shiftLeft(-power);
    }
    std::uint32_t low = 1;
    for (int i = 1; i < count; ++i) {
        low *= 10;
    }
    const std::uint32_t high = low * 10;
    // log10(2) is about 1233 / 4096; the loop below settles an estimate that is one off.
    auto decade = static_cast<int>(
        floorDiv((static_cast<std::int64_t>(std::bit_width(mantissa)) - 1 + power) * 1233, 4096));
    for (;;) {
        const int scale = count - 1 - decade;
        BigNatural scaled = value;
        BigNatural divisor = unit;
        if (scale >= 0) {
            scaled.multiplyByPowerOfTen(scale);
        } else {
            divisor.multiplyByPowerOfTen(-scale);
        }
        std::uint32_t q = scaled.divideWithSmallQuotient(divisor);
        if (q >= high) {
            ++decade;
            continue;
        }
        if (q < low) {
            --decade;
            continue;
        }
        if (roundsUp(scaled, divisor, q)) {
            ++q;
        }
        if (q == high) {
            q = low;
            ++decade;
        }
        return DecimalDigits{std::to_string(q), decade};
    }
}

float nearestFloat(std::string_view digits, int exponent) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) {
        return 0.0F;
    }
    digits.remove_prefix(first);
    const std::size_t last = digits.find_last_not_of('0');
    std::int64_t power =
        std::int64_t{exponent} + static_cast<std::int64_t>(digits.size() - 1 - last);
    digits = digits.substr(0, last + 1);

    if (digits.size() <= ExactFloatDigits && power >= -ExactFloatDecades &&
        power <= ExactFloatDecades) {
        float whole = 0.0F;
        for (const char c : digits) {
            whole = whole * 10.0F + static_cast<float>(c - '0');
        }
        float scale = 1.0F;
        for (std::int64_t i = 0; i < (power < 0 ? -power : power); ++i) {
            scale *= 10.0F;
        }
        return power < 0 ? whole / scale : whole * scale;
    }
    const std::int64_t decade = power + static_cast<std::int64_t>(digits.size()) - 1;
    if (decade > HighestFloatDecade) {
        return std::numeric_limits<float>::infinity();
    }
    if (decade < LowestFloatDecade) {
        return 0.0F;
    }
    std::string kept(digits.substr(0, KeptDigits));
    if (digits.size() > KeptDigits) {
        // The cut digits end in a non-zero one (trailing zeros are gone).
        power += static_cast<std::int64_t>(digits.size() - KeptDigits) - 1;
        kept.push_back('1');
    }
    BigNatural value;
    for (const char c : kept) {
        value.multiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
    }
    BigNatural unit(1);
    if (power >= 0) {
        value.multiplyByPowerOfTen(static_cast<int>(power));
    } else {
        unit.multiplyByPowerOfTen(static_cast<int>(-power));
    }

    // q x 2^binaryPower with q of 24 bits, or fewer at the smallest power (subnormals).
    int binaryPower = std::max(value.bitLength() - unit.bitLength() - 24, LowestFloatPower);
    for (;;) {
        BigNatural scaled = value;
        BigNatural divisor = unit;
        if (binaryPower >= 0) {
            divisor.shiftLeft(binaryPower);
        } else {
            scaled.shiftLeft(-binaryPower);
        }
        std::uint32_t q = scaled.divideWithSmallQuotient(divisor);
        if (q >= SignificandLimit) {
            ++binaryPower;
            continue;
        }
        if (roundsUp(scaled, divisor, q)) {
            ++q;
        }
        if (q == SignificandLimit) {
            q /= 2;
            ++binaryPower;
        }
        if (binaryPower > HighestFloatPower) {
            return std::numeric_limits<float>::infinity();
        }
        return std::ldexp(static_cast<float>(q), binaryPower);
    }
}

} // namespace graphics
