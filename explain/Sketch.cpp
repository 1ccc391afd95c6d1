/*
 * Plots the amplitude and phase of example filters pixel by pixel. Both draw functions step
 * through the swept frequencies, get each response from circuits::response and turn it into page
 * coordinates with the scale functions. The curves share one x per frequency, so they stay
 * aligned.
 */
#include "explain/Sketch.h"

#include <cmath>

#include "circuits/FilterResponse.h"
#include "state/ColourSlots.h"

namespace explain {

// f must be above 0 for the logarithm; 1 kHz gives 369 + 25.5 * ln 100, about x = 486.
float sketchX(float f) {
    return 369.0F + 25.5F * std::log(f / 10.0F);
}

float sketchAmplitudeY(float amplitudePx) {
    return 410.0F - amplitudePx;
}

float firstOrderPhaseY(float degrees) {
    return 380.0F - 5.0F * degrees / 15.0F;
}

float lcPhaseY(float degrees) {
    return 380.0F - 2.5F * degrees / 15.0F;
}

void drawFirstOrderSketch(state::Program& p, state::FilterKind kind, int phaseSlot) {
    // Every kind that isRcKind rejects gets the RL values, so LC kinds belong in drawLcSketch.
    const SketchCircuit& c = state::isRcKind(kind) ? RcSketch : RlSketch;
    const int phaseColour = p.colour(phaseSlot);
    const int amplitudeColour = p.colour(state::slot::Formulas);
    for (const float f : circuits::sweepFrequencies(SketchDecades)) {
        const circuits::Response r = circuits::response(kind, f, c.R, c.C, c.L, c.inputPx);
        const float x = sketchX(f);
        p.page.setPixel(x, firstOrderPhaseY(r.phaseDegrees), phaseColour);
        p.page.setPixel(x, sketchAmplitudeY(r.amplitude), amplitudeColour);
    }
}

void drawLcSketch(state::Program& p, state::FilterKind kind) {
    const SketchCircuit& c = LcSketch;
    const int amplitudeColour = p.colour(state::slot::Formulas);
    const int phaseColour = p.colour(state::slot::ExplainCurves);
    for (const float f : circuits::sweepFrequencies(SketchDecades)) {
        const float x = sketchX(f);
        for (const float Rv : SketchDampingResistors) {
            const circuits::Response r = circuits::response(kind, f, Rv, c.C, c.L, c.inputPx);
            // The 48 px input lies at y = 362, which leaves resonance 12 px, or 1.25 times the
            // input, below the box top at 350.
            p.page.setPixel(x, sketchAmplitudeY(r.amplitude), amplitudeColour);
        }
        const circuits::Response phase =
            circuits::response(kind, f, SketchPhaseResistor, c.C, c.L, c.inputPx);
        p.page.setPixel(x, lcPhaseY(phase.phaseDegrees), phaseColour);
    }
}

} // namespace explain
