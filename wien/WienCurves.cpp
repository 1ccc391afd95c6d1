#include <optional>

#include "circuits/FilterResponse.h"
#include "circuits/WienModel.h"
#include "graphics/Page.h"
#include "graphics/SafeRound.h"
#include "state/ColourSlots.h"
#include "wien/WienBode.h"
#include "wien/WienValueFields.h"

namespace wien {
namespace {

namespace slot = state::slot;

constexpr int WienDecades = 4;

// Only a point that lands on the page is handed to it. The entry keeps the values in a range
// where every point is finite, but a point above the top of the page (a large Uges) is
// dropped here rather than by the page.
void plotPoint(state::Program& p, float x, float y, int colour) {
    const std::optional<int> px = graphics::roundHalfEven(x);
    const std::optional<int> py = graphics::roundHalfEven(y);
    if (px && py && *px >= 0 && *px < graphics::PageWidth && *py >= 0 &&
        *py < graphics::PageHeight) {
        p.page.setPixel(*px, *py, colour);
    }
}

} // namespace

void plotWienCurves(state::Program& p) {
    const int amplitudeColour = p.colour(slot::Formulas);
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
