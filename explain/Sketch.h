#pragma once

#include <array>

#include "shell/Program.h"

namespace explain {

// The small Bode sketch of the explanation screens, in the box (369, 350)-(605, 410): 10 Hz at
// x = 369, 25.5 px per unit of ln f; the amplitude in pixels above y = 410; the phase about
// y = 380.
float sketchX(float f);
float sketchAmplitudeY(float amplitudePx);
float firstOrderPhaseY(float degrees); // +-90 degrees at the box's edges
float lcPhaseY(float degrees);         // +-180 degrees at the box's edges

// Four decades from 10 Hz, 181 points each in steps of a twentieth of the decade's start; the
// boundaries 100 Hz, 1 kHz and 10 kHz come twice.
inline constexpr int SketchPoints = 4 * 181;
std::array<float, SketchPoints> sketchFrequencies();

// One frequency of a sketch: the output in pixels and its phase against the input in degrees.
struct SketchValue {
    float amplitudePx = 0;
    float phaseDegrees = 0;
};

// The RC and RL example circuits (R = 15 kOhm, C = 22 nF; R = 135 Ohm, L = 45 mH), an input of
// 60 px.
SketchValue rcLowPassSketch(float f, float PI);
SketchValue rcHighPassSketch(float f, float PI);
SketchValue rlLowPassSketch(float f, float PI);
SketchValue rlHighPassSketch(float f, float PI);
using FirstOrderSketch = SketchValue (*)(float f, float PI);

// Plots the sweep: per frequency the phase pixel in `phaseSlot`, then the amplitude pixel in
// colour slot 74.
void drawFirstOrderSketch(shell::Program& p, FirstOrderSketch sketch, int phaseSlot);

// The LC example circuit (L = 0.46 H, C = 220 nF, an input of 48 px) with three damping
// resistors for the amplitude, and one for the phase.
inline constexpr std::array<float, 3> SketchDampingResistors = {1346.0F, 1946.0F, 2546.0F};
inline constexpr float SketchPhaseResistor = 2046.0F;

// Kind 5 takes the output across C, kind 6 across L; the phase is that of the output.
SketchValue lcSketch(int kind, float f, float Rv, float PI);

// The three amplitude curves in colour slot 74, then the phase curve (Rv = 2046) in slot 77.
void drawLcSketch(shell::Program& p, int kind);

} // namespace explain
