#include "graphics/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "graphics/DecimalConversion.h"

namespace graphics {

namespace {

// A finite magnitude as BASIC holds a single: seven significant digits d1..d7 (trailing zeros
// stripped, at least one digit) and the power of ten of d1.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal roundedDigits(double magnitude, int count) {
    DecimalDigits rounded = significantDigits(magnitude, count);
    Decimal d{std::move(rounded.digits), rounded.exponent};
    while (d.digits.size() > 1 && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    return d;
}

Decimal sevenDigits(double magnitude) {
    return roundedDigits(magnitude, 7);
}

std::string twoDigitExponent(int exponent) {
    const int magnitude = exponent < 0 ? -exponent : exponent;
    std::string text = exponent < 0 ? "-" : "+";
    if (magnitude < 10) {
        text.push_back('0');
    }
    return text + std::to_string(magnitude);
}

std::string nonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Inf" : "Inf";
}

// The "#" field of a format: where it stands and what it asks for.
struct Field {
    std::size_t begin = 0;
    std::size_t end = 0;
    int integerPlaces = 0;
    bool point = false;
    int decimals = 0;
};

// Only "#" and "." make a field; every other character, UTF-8 included, is literal text.
std::optional<Field> findField(std::string_view format) {
    const std::size_t hash = format.find('#');
    if (hash == std::string_view::npos) {
        return std::nullopt;
    }
    Field f;
    f.begin = hash > 0 && format[hash - 1] == '.' ? hash - 1 : hash;
    std::size_t i = f.begin;
    for (; i < format.size() && format[i] == '#'; ++i) {
        ++f.integerPlaces;
    }
    if (i < format.size() && format[i] == '.') {
        f.point = true;
        for (++i; i < format.size() && format[i] == '#'; ++i) {
            ++f.decimals;
        }
    }
    f.end = i;
    return f;
}

// Adds one unit in the last place of a digit string; true when a carry falls out of the front.
bool incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

// Integer and fraction digits of |value| at seven significant digits, rounded to `decimals`
// places with halves away from zero, as PRINT USING shows a single.
struct FixedDigits {
    std::string integer;  // no leading zeros; empty for a value below 1
    std::string fraction; // exactly `decimals` digits
};

FixedDigits fixedDigits(double magnitude, int decimals) {
    FixedDigits out;
    if (magnitude == 0.0) {
        out.fraction.assign(static_cast<std::size_t>(decimals), '0');
        return out;
    }
    const Decimal d = sevenDigits(magnitude);
    const int integerCount = d.exponent + 1;
    std::string fraction;
    if (integerCount <= 0) {
        // Far below the shown places: nothing to round up.
        if (-integerCount > decimals) {
            out.fraction.assign(static_cast<std::size_t>(decimals), '0');
            return out;
        }
        fraction.assign(static_cast<std::size_t>(-integerCount), '0');
        fraction += d.digits;
    } else {
        const auto count = static_cast<std::size_t>(integerCount);
        out.integer = d.digits.substr(0, std::min(count, d.digits.size()));
        out.integer.resize(count, '0');
        if (d.digits.size() > count) {
            fraction = d.digits.substr(count);
        }
    }
    const auto places = static_cast<std::size_t>(decimals);
    const bool roundUp = fraction.size() > places && fraction[places] >= '5';
    fraction.resize(places, '0');
    if (roundUp) {
        std::string all = out.integer + fraction;
        if (incrementDigits(all)) {
            all.insert(all.begin(), '1');
        }
        out.integer = all.substr(0, all.size() - places);
        fraction = all.substr(all.size() - places);
    }
    const std::size_t firstNonZero = out.integer.find_first_not_of('0');
    out.integer.erase(0, firstNonZero == std::string::npos ? out.integer.size() : firstNonZero);
    out.fraction = std::move(fraction);
    return out;
}

std::string formatField(const Field& f, double value) {
    if (!std::isfinite(value)) {
        // No field is wide enough for these: marked like any other overflow.
        return "%" + nonFiniteText(value);
    }
    const FixedDigits digits = fixedDigits(std::fabs(value), f.decimals);
    const bool shownAsZero =
        digits.integer.empty() && digits.fraction.find_first_not_of('0') == std::string::npos;
    const std::string sign = value < 0 && !shownAsZero ? "-" : "";
    const std::string tail = f.point ? "." + digits.fraction : "";
    const auto room = static_cast<std::size_t>(f.integerPlaces);

    std::string integer = digits.integer;
    if (integer.empty() && sign.size() + 1 <= room) {
        integer = "0"; // a value below 1 gets its zero where the field has a place for it
    }
    const std::size_t used = sign.size() + integer.size();
    if (used > room) {
        return "%" + sign + integer + tail;
    }
    return std::string(room - used, ' ') + sign + integer + tail;
}

} // namespace

std::string formatUsing(std::string_view format, double value) {
    const std::optional<Field> field = findField(format);
    if (!field) {
        return std::string(format);
    }
    std::string text(format.substr(0, field->begin));
    text += formatField(*field, value);
    text += format.substr(field->end);
    return text;
}

bool fitsField(std::string_view format, double value) {
    const std::optional<Field> field = findField(format);
    return !field || formatField(*field, value).front() != '%';
}

std::string numberText(float value) {
    return numberText(value, 7);
}

std::string numberText(float value, int digits) {
    if (!std::isfinite(value)) {
        return (value < 0 ? "" : " ") + nonFiniteText(value);
    }
    if (value == 0.0F) {
        return " 0";
    }
    const std::string sign = value < 0 ? "-" : " ";
    const Decimal d =
        roundedDigits(std::fabs(static_cast<double>(value)), std::clamp(digits, 1, 7));
    const int count = static_cast<int>(d.digits.size());
    const int integerCount = d.exponent + 1;
    const int placesAfterPoint = count - integerCount;

    if (integerCount > 7 || placesAfterPoint > 7) {
        std::string mantissa = d.digits.substr(0, 1);
        if (count > 1) {
            mantissa += "." + d.digits.substr(1);
        }
        return sign + mantissa + "E" + twoDigitExponent(d.exponent);
    }
    if (integerCount <= 0) {
        return sign + "." + std::string(static_cast<std::size_t>(-integerCount), '0') + d.digits;
    }
    const auto split = static_cast<std::size_t>(integerCount);
    if (d.digits.size() <= split) {
        return sign + d.digits + std::string(split - d.digits.size(), '0');
    }
    return sign + d.digits.substr(0, split) + "." + d.digits.substr(split);
}

std::string numericPrintText(float value) {
    return numberText(value) + " ";
}

float leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) {
        ++i;
    }
    auto isDigit = [&](std::size_t at) {
        return at < text.size() && text[at] >= '0' && text[at] <= '9';
    };

    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The digits without their point, and the power of ten of the last one.
    std::string digits;
    std::int64_t power = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits.push_back(c);
            if (point) {
                --power;
            }
        } else {
            break;
        }
    }
    if (digits.find_first_not_of('0') == std::string::npos) {
        return 0.0F; // no digits, or only zeros: never a negative zero
    }
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        bool exponentNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            exponentNegative = text[j] == '-';
            ++j;
        }
        // Saturated far beyond any float so a long run of digits cannot overflow.
        std::int64_t exponent = 0;
        for (; isDigit(j); ++j) {
            exponent = std::min<std::int64_t>(exponent * 10 + (text[j] - '0'), 100000);
        }
        power += exponentNegative ? -exponent : exponent;
    }
    // Far outside a float's range either way; nearestFloat settles the rest.
    const auto clampedPower = static_cast<int>(std::clamp<std::int64_t>(power, -1000000, 1000000));
    const float result = nearestFloat(digits, clampedPower);
    return negative ? -result : result;
}

} // namespace graphics
