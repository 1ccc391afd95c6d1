#include <benchmark/benchmark.h>

#include "platform/HeadlessBackend.h"
#include "shell/ColourSchemes.h"
#include "shell/Program.h"
#include "wien/WienBode.h"
#include "wien/WienModel.h"

namespace {

// The arithmetic of one pass: 724 responses at the diagram's frequencies.
void wienResponses(benchmark::State& state) {
    const wien::WienValues v{4700, 47E-9F, 22000, 3.3E-9F, 10};
    for (auto _ : state) {
        float decade = 1;
        for (int k = 0; k < 4; ++k) {
            const float fs = decade * 10.0F;
            const float d = fs * 0.05F;
            for (float f = fs; f <= fs * 10.0F; f += d) {
                benchmark::DoNotOptimize(wien::wienResponse(v, f));
            }
            decade *= 10.0F;
        }
    }
}
BENCHMARK(wienResponses);

// What follows every key press in the section: clear, grid, both curves and the fo mark, with a
// check point after every primitive.
void wienRedrawPass(benchmark::State& state) {
    platform::HeadlessBackend backend;
    shell::Program p{backend};
    shell::applyColourScheme(p, shell::ColourScheme::WhiteBackground);
    p.page.open();
    wien::setWienDefaults(p);
    wien::drawWienBodeLabels(p);
    for (auto _ : state) {
        wien::clearWienPlot(p);
        wien::drawWienBodeGrid(p);
        wien::plotWienCurves(p);
        benchmark::DoNotOptimize(wien::markWienResonance(p));
    }
}
BENCHMARK(wienRedrawPass);

} // namespace
