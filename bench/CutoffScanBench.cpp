#include <benchmark/benchmark.h>

#include "circuits/CutoffScan.h"
#include "circuits/Pi.h"

namespace {

using circuits::PI;

circuits::ScanInput example(float rvFactor) {
    constexpr float C = 100e-9F;
    constexpr float L = 10e-3F;
    const circuits::Resonance r = circuits::resonanceOf(C, L, PI);
    const circuits::LcCircuit circuit{rvFactor * r.RvIdeal, C, L};
    const circuits::Drive d = circuits::nominalDrive(circuit, r.fres, PI);
    return {circuit, r.fres, circuits::scanStepHz(r.fres), d.U1, d.UgMilli};
}

// The scans a user waits for: ideal (about 840 steps) and strongly under-damped (about 1760).
void lowPassScan(benchmark::State& state) {
    const circuits::ScanInput in = example(static_cast<float>(state.range(0)) / 100.0F);
    for (auto _ : state) {
        benchmark::DoNotOptimize(circuits::scanCutoffLowPass(in, PI));
    }
}
BENCHMARK(lowPassScan)->Arg(100)->Arg(10);

void highPassScan(benchmark::State& state) {
    const circuits::ScanInput in = example(static_cast<float>(state.range(0)) / 100.0F);
    for (auto _ : state) {
        benchmark::DoNotOptimize(circuits::scanCutoffHighPass(in, PI));
    }
}
BENCHMARK(highPassScan)->Arg(100)->Arg(10);

// The worst a typed value can cost: a scan that runs into the step bound.
void scanToStepLimit(benchmark::State& state) {
    circuits::ScanInput in = example(1.0F);
    in.UgMilli = -1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(circuits::scanCutoffLowPass(in, PI));
    }
}
BENCHMARK(scanToStepLimit)->Unit(benchmark::kMillisecond);

} // namespace
