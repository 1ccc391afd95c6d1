/*
 * Converts between frequency and pixel column, and moves a cursor line by saving the pixels under
 * it, drawing, and restoring them later.
 */
#include "results/MeasureCursor.h"

#include <algorithm>
#include <cmath>

#include "graphics/SafeRound.h"

namespace results {
namespace {

// The diagrams' frames, top and bottom rows included.
constexpr int AmplitudeTop = 18, AmplitudeBottom = 280;
constexpr int PhaseTop = 319, PhaseBottom = 463;

} // namespace

std::optional<int> cursorColumn(double hertz) {
    return graphics::roundHalfEven(20.0 + 65.0 * std::log(hertz / 10.0));
}

// Column 619 gives about 100.5 kHz, slightly past the upper limit; moveTo clamps it.
double columnFrequency(int column) {
    return 10.0 * std::exp((column - 20) / 65.0);
}

void MeasureCursor::moveTo(platform::Page& page, double hertz, int colour) {
    // The old line must go before the new areas are saved, or they could capture cursor pixels.
    hide(page);
    // NaN is caught first because std::clamp would pass it through.
    hertz_ =
        std::isnan(hertz) ? CursorLowestHz : std::clamp(hertz, CursorLowestHz, CursorHighestHz);
    column_ = cursorColumn(hertz_).value_or(20);
    amplitude_ = SavedArea(page.canvas(), {column_, AmplitudeTop, column_, AmplitudeBottom});
    phase_ = SavedArea(page.canvas(), {column_, PhaseTop, column_, PhaseBottom});
    page.line(column_, AmplitudeTop, column_, AmplitudeBottom, colour);
    page.line(column_, PhaseTop, column_, PhaseBottom, colour);
    shown_ = true;
}

void MeasureCursor::hide(platform::Page& page) {
    if (shown_) {
        amplitude_.restore(page.painter());
        phase_.restore(page.painter());
        shown_ = false;
    }
}

} // namespace results
