/*
 * Turns the argument list into one action in a single pass from left to right. Help, version or an
 * unknown option ends the pass at once, so whichever comes first decides and the path count is not
 * checked.
 */
#include "shot/ShotCommandLine.h"

#include <vector>

namespace shot {

ShotCommandLine parseShotCommandLine(std::span<const std::string_view> args) {
    ShotCommandLine out;
    std::vector<std::string_view> paths;
    bool options = true;
    for (const std::string_view arg : args) {
        if (options && arg == "--") {
            options = false;
        } else if (options && (arg == "--help" || arg == "-h")) {
            out.action = ShotCommandLine::Action::Help;
            return out;
        } else if (options && arg == "--version") {
            out.action = ShotCommandLine::Action::Version;
            return out;
        } else if (options && arg == "--measure") {
            // A lone "-" also lands in the next branch as an unknown option; after "--" it counts
            // as a path.
            out.measure = true;
        } else if (options && arg.starts_with("-")) {
            out.action = ShotCommandLine::Action::Fail;
            out.fault = "unknown option '" + std::string(arg) + "'";
            return out;
        } else {
            paths.push_back(arg);
        }
    }
    if (paths.size() != 2) {
        out.action = ShotCommandLine::Action::Fail;
        out.fault = "needs a SCRIPT and an OUTDIR";
        return out;
    }
    out.script = paths[0];
    out.outDir = paths[1];
    return out;
}

} // namespace shot
