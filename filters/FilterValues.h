#pragma once

#include <stdexcept>
#include <string>

namespace filters {

// The values a filter dialog settles and the result screen reads (single precision, base units).
struct FilterValues {
    float R = 0, C = 0, L = 0;      // ohm, farad, henry (for LC, R is the damping resistor)
    float fg = 0, fres = 0;         // hertz
    float U1 = 0, u1Px = 0, Ug = 0; // volt; u1Px = 17.5 * U1
    float rScale = 0, cScale = 0, lScale = 0; // display divisors of computed values
    // The LC dialog's own working values.
    float XL = 0, RvIdeal = 0, fStep = 0, UgMilli = 0, I = 0, Ures = 0;
    float f = 0, negXc = 0, Z = 0, UCscan = 0, ULscan = 0;
};

// The user's view of the values: number, prefix, exponent and combined texts per quantity.
struct ValueTexts {
    std::string rText, rPrefix, rExp, rEntry;
    std::string cText, cPrefix, cExp, cEntry;
    std::string lText, lPrefix, lExp, lEntry;
    std::string fText, fPrefix, fExp, fEntry;
    std::string modeKey;
    std::string dampAnswer;
};

// Leaving a dialog early (empty entry, Enter at a mode prompt, U1 = 0, "n", the frequency limit).
struct Abandon : std::exception {
    const char* what() const noexcept override { return "dialog abandoned"; }
};

} // namespace filters
