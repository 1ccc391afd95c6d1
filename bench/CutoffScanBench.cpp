#include <benchmark/benchmark.h>

#include "filters/CutoffScan.h"
#include "state/Pi.h"

namespace {

state::FilterValues example(float rvFactor) {
    state::FilterValues v;
    v.C = 100e-9F;
    v.L = 10e-3F;
    filters::computeResonance(v, state::PI);
    v.fStep = filters::scanStepHz(v.fres);
    v.R = rvFactor * v.RvIdeal;
    filters::setNominalDrive(v, state::PI);
    return v;
}

// The scans a user waits for: ideal (about 840 steps) and strongly under-damped (about 1760).
void lowPassScan(benchmark::State& state) {
    const state::FilterValues start = example(static_cast<float>(state.range(0)) / 100.0F);
    for (auto _ : state) {
        state::FilterValues v = start;
        benchmark::DoNotOptimize(filters::scanCutoffLowPass(v, state::PI));
        benchmark::DoNotOptimize(v.fg);
    }
}
BENCHMARK(lowPassScan)->Arg(100)->Arg(10);

void highPassScan(benchmark::State& state) {
    const state::FilterValues start = example(static_cast<float>(state.range(0)) / 100.0F);
    for (auto _ : state) {
        state::FilterValues v = start;
        benchmark::DoNotOptimize(filters::scanCutoffHighPass(v, state::PI));
        benchmark::DoNotOptimize(v.fg);
    }
}
BENCHMARK(highPassScan)->Arg(100)->Arg(10);

// The worst a typed value can cost: a scan that runs into the step bound.
void scanToStepLimit(benchmark::State& state) {
    state::FilterValues start = example(1.0F);
    start.UgMilli = -1;
    for (auto _ : state) {
        state::FilterValues v = start;
        benchmark::DoNotOptimize(filters::scanCutoffLowPass(v, state::PI));
    }
}
BENCHMARK(scanToStepLimit)->Unit(benchmark::kMillisecond);

} // namespace
