#pragma once

#include "state/FilterCase.h"
#include "state/Program.h"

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

// A filter's response at f Hz (U1 in pixels), placed on the result axes.
ResponsePoint responseAt(const state::FilterCase& c, float f);

// The result screen sweeps five decades, 10 Hz to 1 MHz; points past the page are left out.
inline constexpr int SweepDecades = 5;

// Plots both curves point by point (amplitude in colour slot 12, phase in slot 16), so they grow
// together from left to right. Points off the page or not finite are left out.
void drawResponseCurves(state::Program& p, const state::FilterCase& c);

} // namespace results
