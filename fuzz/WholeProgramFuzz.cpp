// The whole program on the headless backend: keys at moments of the virtual clock or while it
// draws, for a few hundred check points of drawing.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzKeys.h"
#include "graphics/TextLog.h"
#include "platform/Ticks.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/Startup.h"
#include "state/Program.h"

namespace {

// A few hundred steps of drawing (the menu, a dialog, many blink phases); past them the run is
// asked to end at its next wait, so a screen that was begun is drawn to its end.
constexpr int MaxDrawingSteps = 600;
constexpr int MaxKeys = 48;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    platform::HeadlessBackend backend;
    state::Program p(backend);
    // Half the inputs with the result screens measuring.
    p.measuring = in.ConsumeBool();
    graphics::TextLog log;
    p.page.setTextSink(&log);

    std::int64_t tick = 20; // the menu is up
    for (int keys = 0; keys < MaxKeys && in.remaining_bytes() > 0; ++keys) {
        const platform::KeyCode key = fuzz::anyKey(in);
        if (in.ConsumeIntegralInRange(0, 7) == 0) {
            // While the program draws, where the clock stands still.
            backend.pressAtCheckPoint(in.ConsumeIntegralInRange<std::int64_t>(1, 400), key);
        } else {
            tick += in.ConsumeIntegralInRange(0, 40);
            backend.pressAt(platform::ticksToMicros(tick), key);
        }
    }
    backend.endAfter(platform::ticksToMicros(tick + 40));

    int steps = 0;
    p.page.setCheckPointHook([&] {
        if (++steps == MaxDrawingSteps) {
            backend.endAfter(backend.nowMicros());
        }
        p.machine.checkPoint();
    });
    try {
        shell::runBodelab(p);
    } catch (const platform::Shutdown&) {
    }
    p.machine.drainTones(1.0);
    for (const graphics::TextRecord& r : log.records()) {
        fuzz::check(r.text.find("NaN") == std::string::npos, "no NaN is shown");
        fuzz::check(r.text.find("Inf") == std::string::npos, "no infinity is shown");
    }
    return 0;
}
