#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/Canvas.h"
#include "platform/headless/HeadlessBackend.h"
#include "state/Program.h"

namespace shot {

// A key pressed at the n-th check point of the run (1 = the first), while the clock stands still:
// "F1 while the menu is still drawing".
struct CheckPointPress {
    std::int64_t checkPoint = 0;
    platform::KeyCode key;
};

struct ShotOptions {
    // Where NAME.png, NAME.txt and tones.txt go; nothing is written without it.
    std::optional<std::filesystem::path> outDir;
    // Where the window's picture key (Alt+G in the script) saves GRAB_NN.png; without it the key
    // does nothing. A failure is one line on stderr, and the run goes on.
    std::optional<std::filesystem::path> pictureDir;
    // The result screen's measuring mode (its "e" saves GRAB_NN.csv into pictureDir).
    bool measure = false;
    std::vector<CheckPointPress> checkPointPresses;
    // What runs; the whole program when empty. Tests pass a small program of their own.
    std::function<void(state::Program&)> program;
    // Called as each shot is taken, with its name: a test keeps what it watches beside the page.
    std::function<void(const std::string&)> atShot;
    // Whether ShotResult::shots keeps every shot (tests look at them); the render tool only writes
    // the files, so a script of thousands of shots does not hold them all.
    bool keepShots = true;
    // Whether ShotResult::tones keeps every tone; tones.txt is written as they come either way.
    bool keepTones = true;
};

// The page as a shot found it.
struct Shot {
    std::string name;
    std::int64_t tick = 0;
    std::vector<std::uint8_t> attributes; // PageWidth x PageHeight, row by row
    int backgroundEga = 0;
    std::vector<graphics::TextRecord> textLog;

    std::uint8_t attribute(int x, int y) const; // 0 off the page
    std::string textLogText() const;            // as NAME.txt holds it
};

struct ShotResult {
    // 0: the script ran to its end or the program ended; 1: a file could not be written;
    // 2: the script is bad (message names the line).
    int exitStatus = 0;
    std::string message;
    bool programEnded = false; // the program returned by itself rather than being stopped
    std::vector<Shot> shots;
    std::vector<platform::ToneRecord> tones;
    std::int64_t checkPoints = 0;

    // The run's backend and program as the run left them: values, page, machine. Empty for a
    // bad script.
    std::unique_ptr<platform::HeadlessBackend> backend;
    std::unique_ptr<graphics::TextLog> textLog; // what the page shows as text, installed on it
    std::unique_ptr<state::Program> program;

    const Shot* findShot(std::string_view name) const;
    std::string tonesText() const; // as tones.txt holds it
};

// Runs the program on the headless backend with a key script (see shot/ShotScript.h), read as
// the run goes. After the script's last line the program is asked to end; queued tones are
// drained; shots the program did not live to see show its last page. A script that can be read
// twice (a file, a string) is checked whole first, so a bad line runs nothing; one that cannot (a
// pipe) runs up to its bad line.
ShotResult runShotScript(std::istream& script, ShotOptions options = {});
ShotResult runShotScript(std::string_view script, ShotOptions options = {});

// One line per text operation:
//   print ROW COL ATTR "TEXT"   cell ROW COL ATTR "TEXT"   text Y X ATTR FONT MODE "TEXT"
std::string textLogText(const std::vector<graphics::TextRecord>& log);
// One line per tone: "tick frequency duration".
std::string toneLogText(std::span<const platform::ToneRecord> tones);

} // namespace shot
