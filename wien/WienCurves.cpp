#include <optional>

#include "circuits/FilterResponse.h"
#include "circuits/WienModel.h"
#include "graphics/SafeRound.h"
#include "platform/Page.h"
#include "state/ColourSlots.h"
#include "wien/WienBode.h"
#include "wien/WienValueFields.h"

namespace wien {
namespace {

namespace slot = state::slot;

constexpr int WienDecades = 4;

// Only a point inside the area every pass clears is drawn: above it (a large Uges lifts the
// amplitude curve) a point would stand over the schematic and the formula boxes and stay there.
// That area is the plot area (17, 293)-(612, 451) and the frame right of it up to its right edge
// at 100 kHz, which the next pass's frame draws over.
bool insideClearedArea(int x, int y) {
    const bool plotArea = x >= 17 && x <= 612 && y >= 293 && y <= 451;
    const bool rightStrip = x >= 613 && x <= 616 && y >= 305 && y <= 449;
    return plotArea || rightStrip;
}

void plotPoint(state::Program& p, float x, float y, int colour) {
    const std::optional<int> px = graphics::roundHalfEven(x);
    const std::optional<int> py = graphics::roundHalfEven(y);
    if (px && py && insideClearedArea(*px, *py)) {
        p.page.setPixel(*px, *py, colour);
    }
}

} // namespace

void plotWienCurves(state::Program& p) {
    const int amplitudeColour = p.colour(slot::WienAmplitudeCurve);
    const int phaseColour = p.colour(slot::ExplainCurves);
    // The result screens' sweep over four decades: 181 points each from 10 Hz to 100 kHz, the
    // decade boundaries twice.
    for (const float f : circuits::sweepFrequencies(WienDecades)) {
        const circuits::WienResponse r = circuits::wienResponse(p.wien, f);
        const float x = wienFrequencyToX(f);
        plotPoint(p, x, wienAmplitudeToY(r.U2), amplitudeColour);
        plotPoint(p, x, wienPhaseToY(r.phiU2), phaseColour);
    }
    drawWienValueFields(p);
}

} // namespace wien
