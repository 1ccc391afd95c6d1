#pragma once

#include <array>

#include "state/FilterCase.h"
#include "state/Program.h"

namespace explain {

// The small Bode sketch of the explanation screens, in the box (369, 350)-(605, 410): 10 Hz at
// x = 369, 25.5 px per unit of ln f; the amplitude in pixels above y = 410; the phase about
// y = 380.
float sketchX(float f);
float sketchAmplitudeY(float amplitudePx);
float firstOrderPhaseY(float degrees); // +-90 degrees at the box's edges
float lcPhaseY(float degrees);         // +-180 degrees at the box's edges

// The sketch sweeps four decades, 10 Hz to 100 kHz.
inline constexpr int SketchDecades = 4;

// The example circuit a sketch computes, with its input amplitude in pixels.
struct SketchCircuit {
    float R = 0;
    float C = 0;
    float L = 0;
    float inputPx = 0;
};
inline constexpr SketchCircuit RcSketch{15000.0F, 2.2E-8F, 0.0F, 60.0F};
inline constexpr SketchCircuit RlSketch{135.0F, 0.0F, 0.045F, 60.0F};
// R is the damping resistor Rv, which the LC sketch varies.
inline constexpr SketchCircuit LcSketch{0.0F, 2.2E-7F, 0.46F, 48.0F};

// Three damping resistors for the LC amplitude curves, one for its phase curve.
inline constexpr std::array<float, 3> SketchDampingResistors = {1346.0F, 1946.0F, 2546.0F};
inline constexpr float SketchPhaseResistor = 2046.0F;

// The RC and RL sketches: per frequency the phase pixel in `phaseSlot`, then the amplitude pixel
// in colour slot 74.
void drawFirstOrderSketch(state::Program& p, state::FilterKind kind, int phaseSlot);

// The LC sketch: per frequency the three amplitude curves in colour slot 74 (output across C for
// the low-pass, across L for the high-pass), then the phase of the output in slot 77.
void drawLcSketch(state::Program& p, state::FilterKind kind);

} // namespace explain
