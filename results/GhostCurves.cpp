#include "results/GhostCurves.h"

#include "filters/FilterResponse.h"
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

void drawGhostCurves(state::Program& p, state::FilterKind kind, const state::FilterValues& values,
                     int colour) {
    // Plotted without check points: the ghost lies under the curves drawn next.
    for (const float f : filters::sweepFrequencies(SweepDecades)) {
        const ResponsePoint point = responseAt(kind, f, values);
        plotDotted(p.page, point.x, point.amplitudeY, colour);
        plotDotted(p.page, point.x, point.phaseY, colour);
    }
}

} // namespace results
