#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace state {

// The filter a menu number from 1 to 6 names.
enum class FilterKind { RcLowPass = 1, RcHighPass, RlLowPass, RlHighPass, LcLowPass, LcHighPass };

// Which dialog a filter kind runs.
constexpr bool isRcKind(FilterKind k) {
    return k == FilterKind::RcLowPass || k == FilterKind::RcHighPass;
}
constexpr bool isRlKind(FilterKind k) {
    return k == FilterKind::RlLowPass || k == FilterKind::RlHighPass;
}
constexpr bool isLcKind(FilterKind k) {
    return k == FilterKind::LcLowPass || k == FilterKind::LcHighPass;
}
constexpr bool isHighPass(FilterKind k) {
    return k == FilterKind::RcHighPass || k == FilterKind::RlHighPass ||
           k == FilterKind::LcHighPass;
}
// The menu number, 1 to 6.
constexpr int menuNumber(FilterKind k) {
    return static_cast<int>(k);
}
// The filter of menu number 1 to 6; nothing for any other number.
constexpr std::optional<FilterKind> filterKindOf(int number) {
    if (number < 1 || number > 6) {
        return std::nullopt;
    }
    return static_cast<FilterKind>(number);
}

enum class Dialog { RC, RL, LC };
enum class Quantity { R, C, L, fg };

// Where the LC dialog's -3 dB frequency lies against the result diagram's 10 Hz to 100 kHz: a
// frequency outside it, or one the scan did not reach, gets no mark.
enum class CutoffPlace { InDiagram, BelowDiagram, AboveDiagram };

// The values a filter dialog settles and the result screen reads (single precision, base units).
struct FilterValues {
    float R = 0, C = 0, L = 0;      // ohm, farad, henry (for LC, R is the damping resistor)
    float fg = 0, fres = 0;         // hertz
    float U1 = 0, u1Px = 0, Ug = 0; // volt; u1Px = 17.5 * U1
    float rScale = 0, cScale = 0, lScale = 0; // display divisors of computed values
    // The LC dialog's own working values.
    float XL = 0, RvIdeal = 0, fStep = 0, UgMilli = 0, I = 0, Ures = 0;
    float f = 0, negXc = 0, Z = 0, UCscan = 0, ULscan = 0;
    CutoffPlace fgPlace = CutoffPlace::InDiagram; // written by the LC scans, read for LC only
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

} // namespace state
