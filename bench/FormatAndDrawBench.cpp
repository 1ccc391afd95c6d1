#include <benchmark/benchmark.h>

#include "graphics/DrawMacro.h"
#include "graphics/NumberFormat.h"
#include "graphics/Painter.h"

namespace {

// The Bode screens format a few dozen values per redraw; the Wien section redraws on every key.
void BM_FormatUsing(benchmark::State& state) {
    double value = 1.5915494;
    for (auto _ : state) {
        benchmark::DoNotOptimize(graphics::formatUsing("###.###kHz", value));
        value += 0.001;
    }
}
BENCHMARK(BM_FormatUsing);

void BM_NumberText(benchmark::State& state) {
    float value = 447.2136F;
    for (auto _ : state) {
        benchmark::DoNotOptimize(graphics::numberText(value));
        value += 0.01F;
    }
}
BENCHMARK(BM_NumberText);

void BM_LeadingNumber(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(graphics::leadingNumber("4.7E3"));
    }
}
BENCHMARK(BM_LeadingNumber);

// The reactance diagram of the LC explanation: the longest arrow string the program draws.
void BM_DrawArrows(benchmark::State& state) {
    graphics::Canvas canvas;
    graphics::Painter page(canvas);
    graphics::DrawMacro draw;
    for (auto _ : state) {
        canvas.setPen({395, 438});
        benchmark::DoNotOptimize(draw.run(page,
                                          "TA0NL40TA195NR8TA165NR8TA0U20TA255NR8TA285NR8TA0BD20"
                                          "D20TA105NR8TA75NR8TA0"));
    }
}
BENCHMARK(BM_DrawArrows);

} // namespace
