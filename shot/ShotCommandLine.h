#pragma once

#include <span>
#include <string>
#include <string_view>

namespace shot {

// What the render tool's arguments ask for. Options may stand anywhere, "--" ends them; the two
// other arguments are SCRIPT and OUTDIR, in that order.
struct ShotCommandLine {
    enum class Action { Run, Help, Version, Fail };
    Action action = Action::Run;
    bool measure = false;
    std::string script;
    std::string outDir;
    std::string fault; // for Fail: the line that says what is wrong
};
ShotCommandLine parseShotCommandLine(std::span<const std::string_view> args);

} // namespace shot
