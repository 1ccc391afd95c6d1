// The line input at any place of the grid, with any keys, ended by Enter: as a number, as text and
// as a decimal text.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzKeys.h"
#include "graphics/Cp437.h"
#include "platform/Ticks.h"
#include "platform/headless/HeadlessBackend.h"
#include "state/Program.h"
#include "ui/LineInput.h"

namespace {

// The line comes back as UTF-8: up to 255 typed characters, each of one to three bytes.
void checkLine(const std::string& line) {
    std::size_t characters = 0;
    for (std::string_view rest = line; !rest.empty(); ++characters) {
        const auto c = graphics::decodeUtf8(rest);
        fuzz::check(c.has_value(), "a line is well-formed UTF-8");
        rest.remove_prefix(c->length);
    }
    fuzz::check(characters <= 255, "a line holds at most 255 characters");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const int row = in.ConsumeIntegralInRange(-2, 32);
    const int column = in.ConsumeIntegralInRange(-2, 82);
    const bool questionMark = in.ConsumeBool();
    const int reader = in.ConsumeIntegralInRange(0, 2);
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
        switch (reader) {
        case 0:
            (void)ui::readNumber(p, row, column, questionMark);
            break;
        case 1:
            checkLine(ui::readLine(p, row, column, questionMark));
            break;
        default:
            checkLine(ui::readDecimalLine(p, row, column, questionMark));
            break;
        }
    } catch (const platform::Shutdown&) {
        // A key that ended the line early leaves Enter unread; the run ends at the next wait.
    }
    return 0;
}
