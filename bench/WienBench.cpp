#include <benchmark/benchmark.h>

#include <vector>

#include "circuits/FilterResponse.h"
#include "circuits/WienModel.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/ColourSchemes.h"
#include "state/Program.h"
#include "wien/WienBode.h"
#include "wien/WienSection.h"

namespace {

// The arithmetic of one pass: 724 responses at the diagram's frequencies.
void wienResponses(benchmark::State& state) {
    const circuits::WienValues v{4700, 47E-9F, 22000, 3.3E-9F, 10};
    const std::vector<float> frequencies = circuits::sweepFrequencies(4);
    for (auto _ : state) {
        for (const float f : frequencies) {
            benchmark::DoNotOptimize(circuits::wienResponse(v, f));
        }
    }
}
BENCHMARK(wienResponses);

// What follows every key press in the section: clear, grid, both curves and the fo mark, with a
// check point after every primitive.
void wienRedrawPass(benchmark::State& state) {
    platform::HeadlessBackend backend;
    state::Program p{backend};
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
