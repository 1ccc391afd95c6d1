#pragma once

#include <vector>

#include "circuits/FilterKind.h"

namespace circuits {

// The output of a filter at one frequency: U2 in the units of the input amplitude it was given,
// and its phase against U1. NaN or infinite when a component is zero.
struct Response {
    float amplitude = 0;
    float phaseDegrees = 0;
};

// The complex voltage divider of a filter at f Hz for the input amplitude `u1` (any unit: the
// result screen passes pixels), in single precision and in the order the formulas are written
// (2 * pi first), so curves match the values the dialogs showed. For LC the phase is that of the
// output, a quarter turn from the current's.
Response response(FilterKind kind, float f, float R, float C, float L, float u1);

// Decades from 10 Hz, 181 points each in steps of a twentieth of the decade's start; the inner
// decade boundaries (100 Hz, 1 kHz, ...) come twice.
inline constexpr int PointsPerDecade = 181;
std::vector<float> sweepFrequencies(int decades);

} // namespace circuits
