#include "results/ResponseCurves.h"

#include <optional>
#include <utility>

#include "circuits/FilterResponse.h"
#include "graphics/SafeRound.h"
#include "results/BodeFrame.h"

namespace results {
namespace {

// The page pixel of a computed position, if it is one.
std::optional<std::pair<int, int>> pagePixel(float x, float y) {
    const auto px = graphics::roundHalfEven(x);
    const auto py = graphics::roundHalfEven(y);
    if (!px || !py || *px < 0 || *py < 0 || *px >= graphics::PageWidth ||
        *py >= graphics::PageHeight) {
        return std::nullopt;
    }
    return std::pair{*px, *py};
}

} // namespace

ResponsePoint responseAt(const state::FilterCase& c, float f) {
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
    for (const float f : circuits::sweepFrequencies(SweepDecades)) {
        const ResponsePoint point = responseAt(c, f);
        if (const auto a = pagePixel(point.x, point.amplitudeY)) {
            p.page.setPixel(a->first, a->second, amplitudeColour);
        }
        if (const auto ph = pagePixel(point.x, point.phaseY)) {
            p.page.setPixel(ph->first, ph->second, phaseColour);
        }
    }
}

} // namespace results
