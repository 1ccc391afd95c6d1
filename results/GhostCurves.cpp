/*
 * Evaluates both curves of a case once at construction and keeps the chosen pixels, so draw only
 * replays a list.
 */
#include "results/GhostCurves.h"

#include "circuits/FilterResponse.h"
#include "graphics/SafeRound.h"
#include "results/ResponseCurves.h"

namespace results {

GhostCurves::GhostCurves(const state::FilterCase& c) {
    const auto keep = [this](float x, float y) {
        const auto px = graphics::roundHalfEven(x);
        const auto py = graphics::roundHalfEven(y);
        // An even sum keeps (100, 50) and drops (101, 50); a coordinate that rounds to nothing
        // drops its point.
        if (px && py && (*px + *py) % 2 == 0) {
            dots_.emplace_back(*px, *py);
        }
    };
    for (const float f : circuits::sweepFrequencies(SweepDecades)) {
        const ResponsePoint point = responseAt(c, f);
        keep(point.x, point.amplitudeY);
        keep(point.x, point.phaseY);
    }
}

void GhostCurves::draw(graphics::Painter& painter, int colour) const {
    for (const auto& [x, y] : dots_) {
        painter.plot(x, y, colour);
    }
}

} // namespace results
