#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "graphics/Canvas.h"
#include "graphics/Painter.h"
#include "platform/sdl/SdlBackend.h"
#include "shot/ShotRun.h"

namespace {

// The main menu as the program first shows it.
const graphics::Canvas& menuPage() {
    static const shot::ShotResult run = shot::runShotScript("wait 1\n");
    return run.program->canvas;
}

// A window on the display in $DISPLAY; with `textureFrame`, SDL's OpenGL texture in place of the
// window system's image transfer, for comparison.
std::unique_ptr<platform::SdlBackend> window(benchmark::State& state, bool textureFrame) {
    if (textureFrame) {
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "1", 1);
    }
    std::unique_ptr<platform::SdlBackend> backend;
    try {
        backend = std::make_unique<platform::SdlBackend>();
    } catch (const platform::BackendUnavailable& e) {
        state.SkipWithError(e.what());
    }
    unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    return backend;
}

// Every pixel changed: a new screen.
void BM_PresentWholePage(benchmark::State& state) {
    const auto backend = window(state, state.range(0) != 0);
    if (!backend) {
        return;
    }
    graphics::Canvas page = menuPage();
    graphics::Painter paint(page);
    int background = 0;
    for (auto _ : state) {
        state.PauseTiming();
        background ^= 7; // a new background colour changes every pixel
        paint.setColour(15, background);
        state.ResumeTiming();
        backend->present(page);
        page.clearChangedArea(); // as the Machine does after each frame
    }
}
BENCHMARK(BM_PresentWholePage)->Arg(0)->Arg(1)->ArgName("texture")->Unit(benchmark::kMillisecond);

// The menu's blinking prompt: one glyph cell changed.
void BM_PresentPromptBlink(benchmark::State& state) {
    const auto backend = window(state, state.range(0) != 0);
    if (!backend) {
        return;
    }
    graphics::Canvas page = menuPage();
    graphics::Painter paint(page);
    backend->present(page);
    page.clearChangedArea();
    bool question = false;
    for (auto _ : state) {
        state.PauseTiming();
        question = !question;
        paint.printAt(5, 33, question ? "?" : "¿");
        state.ResumeTiming();
        backend->present(page);
        page.clearChangedArea();
    }
}
BENCHMARK(BM_PresentPromptBlink)->Arg(0)->Arg(1)->ArgName("texture")->Unit(benchmark::kMicrosecond);

} // namespace
