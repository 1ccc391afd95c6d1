#include <benchmark/benchmark.h>

#include "platform/Keys.h"
#include "platform/headless/HeadlessBackend.h"
#include "results/MeasuringMode.h"
#include "results/ResultScreen.h"
#include "state/Program.h"

namespace {

// The RC low-pass of 1 kΩ, 100 nF and 10 V on its result screen, as the dialog leaves it.
state::FilterCase rcLowPass(state::Program& p) {
    state::FilterCase c;
    c.R = 1000, c.C = 100e-9F, c.U1 = 10, c.fg = 1591.549F;
    c.texts.rText = "1", c.texts.rPrefix = "k", c.texts.cText = "100", c.texts.cPrefix = "n";
    for (int s = 0; s < 112; ++s) {
        p.colours[s] = s % 15 + 1;
    }
    p.colours[35] = 63;
    return c;
}

// What the page must do between two frames when the user holds an arrow key: the cursor one
// column on (its pixels put back and taken anew) and the readout computed and written again.
void measureCursorStep(benchmark::State& bench) {
    platform::HeadlessBackend backend;
    state::Program p{backend};
    const state::FilterCase c = rcLowPass(p);
    results::drawResultScreen(p, c);
    results::MeasureSession session(p, c);
    bool right = true;
    for (auto _ : bench) {
        session.take(right ? platform::key::Right : platform::key::Left);
        right = !right;
    }
}
BENCHMARK(measureCursorStep);

// One tuning step: the whole result screen for the new C over the ghost of the settled curves,
// marks, cursor and readout.
void measureTuningStep(benchmark::State& bench) {
    platform::HeadlessBackend backend;
    state::Program p{backend};
    const state::FilterCase c = rcLowPass(p);
    results::drawResultScreen(p, c);
    results::MeasureSession session(p, c);
    bool up = true;
    for (auto _ : bench) {
        session.take(up ? platform::key::Up : platform::key::Down);
        up = !up;
    }
}
BENCHMARK(measureTuningStep);

} // namespace
