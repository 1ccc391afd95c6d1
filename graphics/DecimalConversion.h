#pragma once

#include <string>
#include <string_view>

namespace graphics {

// Conversions between binary floating point and decimal digits, rounded by the exact value with
// halves to even. They use no library's number formatting or parsing, so every build and every
// locale gives the same texts and the same numbers.

// A number d1.d2d3... x 10^exponent.
struct DecimalDigits {
    std::string digits; // exactly the requested count, the first one not 0
    int exponent = 0;
};

// A finite magnitude > 0 rounded to `count` significant digits (1 to 9).
DecimalDigits significantDigits(double magnitude, int count);

// The float nearest to the integer written by `digits` (decimal digits only) times
// 10^exponent: infinity beyond the largest float, 0 below half the smallest.
float nearestFloat(std::string_view digits, int exponent);

} // namespace graphics
