#include <optional>

#include "graphics/Page.h"
#include "graphics/SafeRound.h"
#include "shell/ColourSlots.h"
#include "wien/WienBode.h"
#include "wien/WienModel.h"
#include "wien/WienValueFields.h"

namespace wien {
namespace {

namespace slot = shell::slot;

// Only a point that lands on the page is handed to it. The entry keeps the values in a range
// where every point is finite, but a point above the top of the page (a large Uges) is
// dropped here rather than by the page.
void plotPoint(shell::Program& p, float x, float y, int colour) {
    const std::optional<int> px = graphics::roundHalfEven(x);
    const std::optional<int> py = graphics::roundHalfEven(y);
    if (px && py && *px >= 0 && *px < graphics::PageWidth && *py >= 0 &&
        *py < graphics::PageHeight) {
        p.page.setPixel(*px, *py, colour);
    }
}

} // namespace

void plotWienCurves(shell::Program& p) {
    const int amplitudeColour = p.colour(slot::Formulas);
    const int phaseColour = p.colour(slot::ExplainCurves);
    float decade = 1;
    for (int k = 0; k < 4; ++k) {
        const float fs = decade * 10.0F;
        const float fe = fs * 10.0F;
        // 0.5, 5, 50 and 500 Hz: exact in single precision, so each decade has 181 points and
        // ends on fe.
        const float d = fs * 0.05F;
        for (float f = fs; f <= fe; f += d) {
            const WienResponse r = wienResponse(p.wien, f);
            const float x = wienFrequencyToX(f);
            plotPoint(p, x, wienAmplitudeToY(r.U2), amplitudeColour);
            plotPoint(p, x, wienPhaseToY(r.phiU2), phaseColour);
        }
        decade *= 10.0F;
    }
    drawWienValueFields(p);
}

} // namespace wien
