#pragma once

#include <string>
#include <string_view>

namespace graphics {

// A number in a field of "#" with literal text before and after (for example "###.###kHz"):
// rounded to the shown decimals, right-aligned with blanks, a minus sign taking a place. A value
// whose integer part needs more digits than the field has is written with a leading "%" and all
// its integer digits, wider than the field.
std::string formatUsing(std::string_view format, double value);
// Whether formatUsing writes the value inside its field, rather than in the overflow form.
bool fitsField(std::string_view format, double value);

// The decimal text of a single as the program prints numbers, without the trailing blank:
// " 1.591549", " .5", "-5"; exponent form beyond 7 digits before or after the point.
std::string numberText(float value);
// The same rounded to fewer significant digits (1 to 7), where a text must be short.
std::string numberText(float value, int digits);

// numberText followed by the blank the numeric print form adds.
std::string numericPrintText(float value);

// The longest leading decimal number after blanks, tabs and line feeds: sign, digits with one
// point, an exponent after E, e, D or d. No digits give 0.
float leadingNumber(std::string_view text);

} // namespace graphics
