#pragma once

#include <string>
#include <string_view>

namespace filters {

// How a typed number text and the exponent text of its prefix make one value.

// The combined text whose leading number is the value: the number text followed by the exponent
// text, as long as the number is all there is. A number with an exponent of its own ("4.7e1")
// gets the sum of both exponents ("4.7E-8" with "E-9"), and whatever stands behind the number
// (a blank, "abc") is left out, so the prefix is never lost behind it.
std::string combinedText(std::string_view numberText, std::string_view exponentText);

// True when the text is a decimal number and nothing else: digits with at most one point, a
// sign in front, no exponent. Such a text can stand for the value as it was typed.
bool isPlainNumber(std::string_view numberText);

} // namespace filters
