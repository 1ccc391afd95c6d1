#include <benchmark/benchmark.h>

#include "circuits/FilterResponse.h"
#include "platform/headless/HeadlessBackend.h"
#include "results/ResponseCurves.h"
#include "state/Program.h"

namespace {

state::FilterCase example() {
    state::FilterCase v;
    v.R = 447.2136F;
    v.L = 10e-3F;
    v.C = 100e-9F;
    v.U1 = 10;
    return v;
}

// The arithmetic of one result screen: 905 frequencies of one kind.
void sweepResponses(benchmark::State& bench) {
    state::FilterCase v = example();
    v.kind = static_cast<state::FilterKind>(bench.range(0));
    const auto frequencies = circuits::sweepFrequencies(results::SweepDecades);
    for (auto _ : bench) {
        for (const float f : frequencies) {
            benchmark::DoNotOptimize(results::responseAt(v, f));
        }
    }
}
BENCHMARK(sweepResponses)->DenseRange(1, 6);

// What the user waits for: both curves plotted, a check point after every pixel.
void drawCurves(benchmark::State& bench) {
    platform::HeadlessBackend backend;
    state::Program p{backend};
    p.lastCase = example();
    p.lastCase.kind = state::FilterKind::LcLowPass;
    for (auto _ : bench) {
        results::drawResponseCurves(p, p.lastCase);
    }
}
BENCHMARK(drawCurves);

} // namespace
