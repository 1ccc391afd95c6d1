#include "results/ResultScreen.h"

#include "results/BodeFrame.h"
#include "results/MeasuringMode.h"
#include "results/ResponseCurves.h"
#include "results/ResultMarks.h"
#include "ui/KeySets.h"

namespace results {
namespace {

void playJingle(state::Program& p) {
    p.machine.sound(p.tones.C5, 3);
    p.machine.sound(p.tones.G5, 3);
    p.machine.sound(p.tones.C5, 3);
    p.machine.sound(p.tones.E5, 5);
}

// Any key ends the screen, also one typed while the curves were drawn; none of them is kept.
// Trapped keys never reach the buffer, so they cannot end it.
void waitForAnyKey(state::Program& p) {
    const ui::ShownKeys keys(p, ui::KeySet::Result);
    p.machine.waitKeyAvailable();
    while (!p.machine.readKey().empty()) {
    }
}

} // namespace

void drawResultScreen(state::Program& p, const state::FilterCase& c) {
    drawBodeFrame(p, c);
    drawResultSummary(p, c);
    drawResponseCurves(p, c);
    drawResultMarks(p, c);
}

void showResultScreen(state::Program& p, const state::FilterCase& c) {
    drawResultScreen(p, c);
    // Queued: the tones play while the wait runs.
    playJingle(p);
    if (p.machine.measuringToggle().value_or(p.measuring)) {
        runMeasuringMode(p, c);
    } else {
        waitForAnyKey(p);
    }
}

} // namespace results
