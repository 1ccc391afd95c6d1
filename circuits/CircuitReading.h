#pragma once

#include "circuits/FilterKind.h"

namespace circuits {

// A filter's components and drive, in base units, read in double precision: a reading is not a
// curve pixel, so it need not follow the single-precision order of the curves.
struct Circuit {
    FilterKind kind = FilterKind::RcLowPass;
    double R = 0, C = 0, L = 0; // for LC, R is the damping resistor
    double U1 = 0;
};

// U2 and its phase against U1 at one frequency: the complex voltage divider of the circuit.
// U2 carries U1's sign, as the curve does; the gain in dB is that of the divider alone. NaN where
// the divider has no value (a component of 0).
struct Reading {
    double u2Volts = 0;
    double gainDb = 0;
    double phaseDegrees = 0;
};
Reading readingAt(const Circuit& circuit, double hertz);

} // namespace circuits
