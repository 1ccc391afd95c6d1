/*
 * Command line front end of the script runner: it parses the arguments, opens the script, runs it
 * and turns the outcome into an exit status. Help, version and faulty arguments return before the
 * script is touched. Results reach the user as files in the output folder, while faults go to
 * stderr, so the returned ShotResult serves only for its status and message.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "shell/ProgramVersion.h"
#include "shot/ShotCommandLine.h"
#include "shot/ShotRun.h"

namespace {

constexpr std::string_view Usage = "Usage: bodelab-shot [--measure] SCRIPT OUTDIR\n";

// The raw string opens with a line break, which puts a blank line between the usage line and this
// text when both are printed.
constexpr std::string_view Help = R"(
Runs bodelab without a window on a virtual clock, presses the keys of SCRIPT and writes
what the page shows into OUTDIR: NAME.png and NAME.txt for each shot, tones.txt with every
tone, GRAB_01.png, GRAB_02.png, ... for each Alt+G.

SCRIPT has one command a line of at most 64 KiB; blank lines and lines starting with #
are skipped:
  key NAME    press one key: a printable character, Enter Backspace Escape Space Tab
              Up Down Left Right PageUp PageDown Home End F1 ... F12, or Alt+G (the
              window's picture key)
  type TEXT   press each character of TEXT, the rest of the line
  wait N      let N timer ticks pass (18.2065 ticks a second)
  shot NAME   write OUTDIR/NAME.png and OUTDIR/NAME.txt
Each key moves the script's clock on by 10 ticks.

Exit status: 0 the script ran to its end or the program ended, 1 a file could not be
written, 2 a script or command line it cannot read.

  --measure   the result screens' measuring mode: cursor, readout, tuning; its "e" writes
              the curves as GRAB_01.csv, ... into OUTDIR
  --help      show this help and exit
  --version   show the version and exit
)";

} // namespace

// bodelab-shot SCRIPT OUTDIR: runs the program headless with a key script and writes pictures.
int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const shot::ShotCommandLine command = shot::parseShotCommandLine(args);
    switch (command.action) {
    case shot::ShotCommandLine::Action::Help:
        // Passing data() to %s works because both views cover whole string literals, which end in
        // a null byte; a view of part of a text would print too far.
        std::printf("%s%s", Usage.data(), Help.data());
        return 0;
    case shot::ShotCommandLine::Action::Version:
        std::printf("bodelab-shot %s\n", std::string(shell::ProgramVersion).c_str());
        return 0;
    case shot::ShotCommandLine::Action::Fail:
        std::fprintf(stderr, "bodelab-shot: %s\n", command.fault.c_str());
        std::fputs(Usage.data(), stderr);
        return 2;
    case shot::ShotCommandLine::Action::Run:
        break;
    }
    const std::string& scriptPath = command.script;
    // Returns the exit status along with printing, so each caller can return its result directly.
    // The reason is appended to the path as it stands and therefore brings its own colon.
    const auto cannotRead = [&scriptPath](const char* why) {
        std::fprintf(stderr, "bodelab-shot: cannot read %s%s\n", scriptPath.c_str(), why);
        return 2;
    };
    // A folder opens like a file and reads as an empty script.
    std::error_code ec;
    // The overload with ec does not throw: a path that cannot be examined counts as no folder
    // here, and opening it below decides.
    if (std::filesystem::is_directory(scriptPath, ec)) {
        return cannotRead(": it is a folder");
    }
    std::ifstream in(scriptPath, std::ios::binary);
    if (!in) {
        return cannotRead("");
    }
    try {
        shot::ShotOptions options;
        options.outDir = std::filesystem::path(command.outDir);
        // Alt+G pictures and measuring curves share the folder with the shots.
        options.pictureDir = options.outDir;
        options.keepShots = false;
        options.measure = command.measure;
        options.keepTones = false;
        const shot::ShotResult result = shot::runShotScript(in, options);
        // Status 2 concerns the script, so its path leads the message, which itself names the
        // line. Other failures are not tied to the script and go without it.
        if (result.exitStatus == 2) {
            std::fprintf(stderr, "bodelab-shot: %s: %s\n", scriptPath.c_str(),
                         result.message.c_str());
        } else if (result.exitStatus != 0) {
            std::fprintf(stderr, "bodelab-shot: %s\n", result.message.c_str());
        }
        return result.exitStatus;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bodelab-shot: the program failed: %s\n", e.what());
        return 1;
    }
}
