// The render tool's script reader, with any bytes as the script.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "shot/ShotScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream in(bytes);
    shot::ShotScriptReader reader(in);
    std::int64_t lastTick = 0;
    int lastLine = 0;
    // Steps are pulled until the reader gives none; only then is it asked whether an error ended
    // the script.
    while (auto step = reader.next()) {
        // Equal ticks and equal lines pass, since several steps may share them; only a step
        // backwards breaks the property.
        fuzz::check(step->tick >= lastTick, "the script's clock never goes back");
        fuzz::check(step->line >= lastLine && step->line >= 1, "steps come in line order");
        fuzz::check(step->kind != shot::ScriptStep::Kind::Press || !step->key.empty(),
                    "a press has a key");
        lastTick = step->tick;
        lastLine = step->line;
    }
    if (const auto& error = reader.error()) {
        fuzz::check(error->line >= 1, "an error names a line");
        fuzz::check(error->message.size() <= 300, "an error message is short");
        for (const char c : error->message) {
            // Without the cast, bytes from 0x80 up would be negative where char is signed and fail
            // the comparison.
            fuzz::check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F,
                        "an error message shows control bytes escaped");
        }
    }
    const std::string shown = shot::shownScriptText(bytes);
    fuzz::check(shown.size() <= 40 * 4 + 3, "shown text is cut short");
    (void)shot::keyOfScriptName(bytes);
    // The result is ignored: the call only has to return for any bytes, empty ones included.
    return 0;
}
