#pragma once

#include <stdexcept>
#include <string>

#include "circuits/FilterKind.h"

namespace state {

using circuits::CutoffPlace;
using circuits::FilterKind;
using circuits::filterKindOf;
using circuits::isHighPass;
using circuits::isLcKind;
using circuits::isRcKind;
using circuits::isRlKind;
using circuits::menuNumber;

enum class Dialog { RC, RL, LC };
enum class Quantity { R, C, L, fg };

// The user's view of the values: number, prefix, exponent and combined texts per quantity.
struct ValueTexts {
    std::string rText, rPrefix, rExp, rEntry;
    std::string cText, cPrefix, cExp, cEntry;
    std::string lText, lPrefix, lExp, lEntry;
    std::string fText, fPrefix, fExp, fEntry;
};

// One filter as a dialog settles it and the result screen draws it (single precision, base
// units). A dialog starts from the last case, so texts and values carry over from visit to visit.
struct FilterCase {
    FilterKind kind = FilterKind::RcLowPass;
    float R = 0, C = 0, L = 0; // ohm, farad, henry (for LC, R is the damping resistor)
    float fg = 0, fres = 0;    // hertz; fres for LC only
    float U1 = 0;              // volt
    CutoffPlace fgPlace = CutoffPlace::InDiagram; // found by the LC scans, read for LC only
    ValueTexts texts;
};

// U1 in pixels of the result screen's amplitude axis.
inline float u1Pixels(const FilterCase& c) {
    return 17.5F * c.U1;
}

// Leaving a dialog early (empty entry, Enter at a mode prompt, U1 = 0, "n", the frequency limit).
struct Abandon : std::exception {
    const char* what() const noexcept override { return "dialog abandoned"; }
};

} // namespace state
