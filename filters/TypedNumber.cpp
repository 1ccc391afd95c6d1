/*
 * Splits a typed number into mantissa, exponent and remainder, without computing its value.
 * combinedText uses the parts to merge the typed exponent with that of the prefix, and
 * isPlainNumber uses them to tell whether the text is a bare decimal.
 */
#include "filters/TypedNumber.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace filters {

namespace {

// A number text split as leadingNumber reads it.
struct NumberParts {
    std::string_view mantissa;            // sign, digits and point
    std::optional<std::int64_t> exponent; // after E, e, D or d (no digits: 0)
    bool digits = false;                  // the mantissa holds a digit
    bool rest = false;                    // something follows the number
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The exponent digits from `at` on with their sign; saturated far beyond any float.
std::int64_t readExponent(std::string_view text, std::size_t& at) {
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    std::int64_t value = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        // Clamping after each digit keeps a long digit run from overflowing, and leaves room to
        // add two exponents later.
        value = std::min<std::int64_t>(value * 10 + (text[at] - '0'), 100000);
    }
    return negative ? -value : value;
}

NumberParts split(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) {
        ++i;
    }
    const std::size_t begin = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    NumberParts parts;
    bool point = false;
    for (; i < text.size(); ++i) {
        // A second point ends the number: "1.2.3" gives the mantissa "1.2" and sets rest.
        if (text[i] == '.' && !point) {
            point = true;
        } else if (isDigit(text[i])) {
            parts.digits = true;
        } else {
            break;
        }
    }
    parts.mantissa = text.substr(begin, i - begin);
    // Without a digit before it, the letter is no exponent: "E5" leaves an empty mantissa and
    // counts as rest.
    if (parts.digits && i < text.size() &&
        (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        ++i;
        parts.exponent = readExponent(text, i);
    }
    parts.rest = i < text.size();
    return parts;
}

} // namespace

std::string combinedText(std::string_view numberText, std::string_view exponentText) {
    const NumberParts parts = split(numberText);
    if (!parts.exponent && !parts.rest) {
        return std::string(numberText) + std::string(exponentText);
    }
    if (!parts.exponent) {
        // "12abc" with "E3" becomes "12E3"; appended to the whole text, the exponent would stand
        // behind "abc" and be lost.
        return std::string(parts.mantissa) + std::string(exponentText);
    }
    // "2D3" with "E-9" gives 3 + -9, so "2E-6". An empty exponent text adds 0.
    std::size_t at = exponentText.empty() ? 0 : 1; // past the letter
    const std::int64_t prefixExponent = readExponent(exponentText, at);
    return std::string(parts.mantissa) + "E" + std::to_string(*parts.exponent + prefixExponent);
}

bool isPlainNumber(std::string_view numberText) {
    const NumberParts parts = split(numberText);
    // split skips leading blanks, so the size comparison is what turns down " 12".
    return parts.digits && !parts.exponent && !parts.rest &&
           parts.mantissa.size() == numberText.size();
}

} // namespace filters
