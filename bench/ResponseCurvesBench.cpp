#include <benchmark/benchmark.h>

#include "filters/FilterResponse.h"
#include "platform/headless/HeadlessBackend.h"
#include "results/ResponseCurves.h"
#include "state/Program.h"

namespace {

state::FilterValues example() {
    state::FilterValues v;
    v.R = 447.2136F;
    v.L = 10e-3F;
    v.C = 100e-9F;
    v.U1 = 10;
    v.u1Px = 175;
    return v;
}

// The arithmetic of one result screen: 905 frequencies of one kind.
void sweepResponses(benchmark::State& bench) {
    const auto kind = static_cast<state::FilterKind>(bench.range(0));
    const state::FilterValues v = example();
    const auto frequencies = filters::sweepFrequencies(results::SweepDecades);
    for (auto _ : bench) {
        for (const float f : frequencies) {
            benchmark::DoNotOptimize(results::responseAt(kind, f, v));
        }
    }
}
BENCHMARK(sweepResponses)->DenseRange(1, 6);

// What the user waits for: both curves plotted, a check point after every pixel.
void drawCurves(benchmark::State& bench) {
    platform::HeadlessBackend backend;
    state::Program p{backend};
    p.filter = example();
    for (auto _ : bench) {
        results::drawResponseCurves(p, state::FilterKind::LcLowPass);
    }
}
BENCHMARK(drawCurves);

} // namespace
