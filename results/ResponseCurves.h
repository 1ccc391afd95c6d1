#pragma once

#include <array>

#include "filters/FilterValues.h"
#include "shell/Program.h"

namespace results {

// One frequency of a filter's response, with where its two points fall on the result screen.
// Values may be NaN or infinite when a component is zero; such a point is not plotted.
struct ResponsePoint {
    float amplitudePx = 0;  // U2 in pixels of the amplitude axis
    float phaseDegrees = 0; // phase of U2 against U1
    float x = 0;
    float amplitudeY = 0;
    float phaseY = 0;
};

// The complex voltage divider of filter kind 1 to 6 at f Hz, in single precision and in the order
// the formulas are written (2 * pi first), so the curves match the values the dialogs showed.
ResponsePoint responseAt(int kind, float f, const filters::FilterValues& values, float PI);

// Five decades from 10 Hz, 181 points each in steps of a twentieth of the decade's start; the
// boundaries 100 Hz, 1 kHz, 10 kHz and 100 kHz come twice.
inline constexpr int SweepPoints = 5 * 181;
std::array<float, SweepPoints> sweepFrequencies();

// Plots both curves point by point (amplitude in colour slot 12, phase in slot 16), so they grow
// together from left to right. Points off the page or not finite are left out.
void drawResponseCurves(shell::Program& p, int kind);

} // namespace results
