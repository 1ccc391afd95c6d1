#include "circuits/FilterResponse.h"
#include "circuits/WienModel.h"
#include "state/ColourSlots.h"
#include "ui/PlotPoint.h"
#include "wien/WienBode.h"
#include "wien/WienValueFields.h"

namespace wien {
namespace {

namespace slot = state::slot;

constexpr int WienDecades = 4;

} // namespace

void plotWienCurves(state::Program& p) {
    const int amplitudeColour = p.colour(slot::WienAmplitudeCurve);
    const int phaseColour = p.colour(slot::ExplainCurves);
    // The result screens' sweep over four decades: 181 points each from 10 Hz to 100 kHz, the
    // decade boundaries twice.
    for (const float f : circuits::sweepFrequencies(WienDecades)) {
        const circuits::WienResponse r = circuits::wienResponse(p.wien, f);
        const float x = wienFrequencyToX(f);
        ui::plotPoint(p, x, wienAmplitudeToY(r.U2), amplitudeColour);
        ui::plotPoint(p, x, wienPhaseToY(r.phiU2), phaseColour);
    }
    drawWienValueFields(p);
}

} // namespace wien
