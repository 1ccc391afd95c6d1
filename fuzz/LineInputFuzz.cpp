// The line input at any place of the grid, with any keys, ended by Enter.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzKeys.h"
#include "platform/Ticks.h"
#include "platform/headless/HeadlessBackend.h"
#include "state/Program.h"
#include "ui/LineInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const int row = in.ConsumeIntegralInRange(-2, 32);
    const int column = in.ConsumeIntegralInRange(-2, 82);
    const bool questionMark = in.ConsumeBool();
    const bool asNumber = in.ConsumeBool();
    platform::HeadlessBackend backend;
    state::Program p(backend);
    std::int64_t tick = 1;
    while (in.remaining_bytes() > 0) {
        // Now and then a raw code page 437 character instead of one of the usual keys.
        const platform::KeyCode key =
            in.ConsumeBool() ? fuzz::anyKey(in)
                             : platform::KeyCode(1, static_cast<char>(in.ConsumeIntegral<char>()));
        backend.pressAt(platform::ticksToMicros(tick), key);
        tick += in.ConsumeIntegralInRange(0, 2);
    }
    backend.pressAt(platform::ticksToMicros(tick), platform::key::Enter);
    backend.endAfter(platform::ticksToMicros(tick + 1));
    try {
        if (asNumber) {
            (void)ui::readNumber(p, row, column, questionMark);
        } else {
            const std::string line = ui::readLine(p, row, column, questionMark);
            fuzz::check(line.size() <= 255, "a line holds at most 255 characters");
        }
    } catch (const platform::Shutdown&) {
        // A key that ended the line early leaves Enter unread; the run ends at the next wait.
    }
    return 0;
}
