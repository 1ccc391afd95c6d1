/*
 * Evaluates a filter at one frequency and turns the result into page coordinates, which the
 * drawing loop repeats across the sweep.
 */
#include "results/ResponseCurves.h"

#include "circuits/FilterResponse.h"
#include "results/BodeFrame.h"
#include "ui/PlotPoint.h"

namespace results {

ResponsePoint responseAt(const state::FilterCase& c, float f) {
    // U1 goes in as pixels, so the amplitude can go straight to amplitudeToY.
    const circuits::Response r = circuits::response(c.kind, f, c.R, c.C, c.L, state::u1Pixels(c));
    ResponsePoint point;
    point.amplitudePx = r.amplitude;
    point.phaseDegrees = r.phaseDegrees;
    point.x = frequencyToX(f);
    point.amplitudeY = amplitudeToY(r.amplitude);
    point.phaseY = phaseToY(c.kind, r.phaseDegrees);
    return point;
}

void drawResponseCurves(state::Program& p, const state::FilterCase& c) {
    const int amplitudeColour = p.colour(state::slot::AmplitudeCurve);
    const int phaseColour = p.colour(state::slot::PhaseCurve);
    // GhostCurves walks this same sweep through responseAt; the two must stay alike for ghost and
    // curve to line up.
    for (const float f : circuits::sweepFrequencies(SweepDecades)) {
        const ResponsePoint point = responseAt(c, f);
        ui::plotPoint(p, point.x, point.amplitudeY, amplitudeColour);
        ui::plotPoint(p, point.x, point.phaseY, phaseColour);
    }
}

} // namespace results
