#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Keys.h"

namespace platform {

// A key script of the render tool, one command a line:
//   key NAME    one printable character, or Enter Backspace Escape Space Tab Up Down Left Right
//               F1 ... F12
//   type TEXT   each character of the rest of the line, blanks included
//   wait N      N more ticks
//   shot NAME   a picture and a text log named NAME
// Blank lines and lines starting with "#" are skipped. Every key moves the script's clock on by
// KeyTicks after it is pressed.
struct ShotScript {
    static constexpr std::int64_t KeyTicks = 10;

    struct Step {
        enum class Kind { Press, Shot };
        Kind kind = Kind::Press;
        std::int64_t tick = 0;
        KeyCode key;          // Press
        std::string shotName; // Shot
        int line = 0;
    };
    std::vector<Step> steps;
    std::int64_t endTick = 0; // the script's clock after its last line
};

struct ScriptError {
    int line = 0;
    std::string message;
};

struct ParsedScript {
    ShotScript script;
    std::optional<ScriptError> error;
};

ParsedScript parseShotScript(std::string_view text);

// The key code of a script key name, or nothing.
std::optional<KeyCode> keyOfScriptName(std::string_view name);

} // namespace platform
