#include <benchmark/benchmark.h>

#include "platform/HeadlessBackend.h"
#include "results/ResponseCurves.h"
#include "shell/Program.h"

namespace {

filters::FilterValues example() {
    filters::FilterValues v;
    v.R = 447.2136F;
    v.L = 10e-3F;
    v.C = 100e-9F;
    v.U1 = 10;
    v.u1Px = 175;
    return v;
}

// The arithmetic of one result screen: 905 frequencies of one kind.
void sweepResponses(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const filters::FilterValues v = example();
    const auto frequencies = results::sweepFrequencies();
    for (auto _ : state) {
        for (const float f : frequencies) {
            benchmark::DoNotOptimize(results::responseAt(kind, f, v, 3.1415927F));
        }
    }
}
BENCHMARK(sweepResponses)->DenseRange(1, 6);

// What the user waits for: both curves plotted, a check point after every pixel.
void drawCurves(benchmark::State& state) {
    platform::HeadlessBackend backend;
    shell::Program p{backend};
    p.filter = example();
    for (auto _ : state) {
        results::drawResponseCurves(p, 5);
    }
}
BENCHMARK(drawCurves);

} // namespace
