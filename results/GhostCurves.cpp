#include "results/GhostCurves.h"

#include "circuits/FilterResponse.h"
#include "graphics/SafeRound.h"
#include "results/ResponseCurves.h"

namespace results {
namespace {

void plotDotted(graphics::Page& page, float x, float y, int colour) {
    const auto px = graphics::roundHalfEven(x);
    const auto py = graphics::roundHalfEven(y);
    if (px && py && (*px + *py) % 2 == 0) {
        page.plot(*px, *py, colour);
    }
}

} // namespace

void drawGhostCurves(state::Program& p, const state::FilterCase& c, int colour) {
    // Plotted without check points: the ghost lies under the curves drawn next.
    for (const float f : circuits::sweepFrequencies(SweepDecades)) {
        const ResponsePoint point = responseAt(c, f);
        plotDotted(p.page, point.x, point.amplitudeY, colour);
        plotDotted(p.page, point.x, point.phaseY, colour);
    }
}

} // namespace results
