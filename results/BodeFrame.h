#pragma once

#include "state/Program.h"

namespace results {

// The three axes of the result diagrams, in single precision as the curves and marks use them.
// 10 Hz lies at x = 20, one decade is 65 * ln 10 pixels wide.
float frequencyToX(float f);
// Amplitude diagram: an amplitude already in pixels (17.5 px per volt) above 0 V at y = 280.
float amplitudeToY(float amplitudePx);
float voltsToY(float volts);
// Phase diagram, zero at y = 391: 12 px per 15 degrees for RC and RL, 6 px for LC.
float phaseToY(state::FilterKind kind, float degrees);

// A cut-off of at most 1000 Hz puts the fg mark into the left half of the diagrams, so the
// caption and the schematic go to the right half.
bool cutoffInLeftHalf(float fg);

// Clears the page and draws both frames, their dotted grids and scale texts for the case's kind,
// the phase caption away from its fg. Leaves the foreground at colour slot 27 and the background
// at colour slot 35.
void drawBodeFrame(state::Program& p, const state::FilterCase& c);

} // namespace results
