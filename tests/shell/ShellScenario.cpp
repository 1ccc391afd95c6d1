/*
 * Runs the whole program from a key script and reads the screens it left behind. A test calls
 * runProgram once, picks a shot out of the result with shotNamed, and hands that shot to the text
 * or pixel helpers. The text helpers build on each other: logLines splits the log, findLine
 * searches it, and hasLine and blinksAfter ask findLine. The pixel helpers read the attribute of
 * one pixel at a time.
 */
#include "tests/shell/ShellScenario.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "shell/Startup.h"
#include "tests/TextHistory.h"

namespace shelltest {

shot::ShotResult runProgram(std::string_view script, std::vector<shot::CheckPointPress> presses,
                            TextHistories* histories) {
    shot::ShotOptions options;
    options.checkPointPresses = std::move(presses);
    std::unique_ptr<tests::TextHistory> history;
    if (histories != nullptr) {
        // The history is attached to the page before the program starts, so that its first drawing
        // is recorded too. The callbacks hold `history` by reference, which works because it is a
        // local that lasts until runShotScript has returned.
        options.program = [&history](state::Program& p) {
            history = std::make_unique<tests::TextHistory>(p.page);
            shell::runBodelab(p);
        };
        // A shot name used twice keeps the records of the later shot.
        options.atShot = [&history, histories](const std::string& name) {
            (*histories)[name] = history ? history->records() : std::vector<graphics::TextRecord>{};
        };
    }
    shot::ShotResult result = shot::runShotScript(script, std::move(options));
    EXPECT_EQ(result.exitStatus, 0) << result.message;
    return result;
}

const shot::Shot& shotNamed(const shot::ShotResult& run, std::string_view name) {
    // Static, so that the reference returned after a failure stays valid in the caller, which runs
    // on because ADD_FAILURE does not stop the test.
    static const shot::Shot None{};
    const shot::Shot* s = run.findShot(name);
    if (s == nullptr) {
        ADD_FAILURE() << "no shot named " << name;
        return None;
    }
    return *s;
}

std::vector<std::string> logLines(const shot::Shot& shot) {
    std::vector<std::string> lines;
    std::istringstream in(shot.textLogText());
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

int findLine(const shot::Shot& shot, std::string_view line, int from) {
    const std::vector<std::string> lines = logLines(shot);
    // A negative `from` counts as 0, and one past the last line gives -1.
    for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < lines.size(); ++i) {
        if (lines[i] == line) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool hasLine(const shot::Shot& shot, std::string_view line) {
    return findLine(shot, line) >= 0;
}

bool blinksAfter(const shot::Shot& a, const shot::Shot& b, std::string_view line,
                 std::string_view one, std::string_view other) {
    // The two shots may come in either order of phase, so both pairings are tried. The search for
    // the prompt begins at the line itself, but its index must be greater: with the line at 5, a
    // prompt at 7 counts and one at 3 does not.
    const auto standsAfter = [line](const shot::Shot& shot, std::string_view prompt) {
        const int at = findLine(shot, line);
        return at >= 0 && findLine(shot, prompt, at) > at;
    };
    return (standsAfter(a, one) && standsAfter(b, other)) ||
           (standsAfter(a, other) && standsAfter(b, one));
}

int pixelsOf(const shot::Shot& shot, int x1, int y1, int x2, int y2, int attribute) {
    int count = 0;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            count += shot.attribute(x, y) == attribute ? 1 : 0;
        }
    }
    return count;
}

int pixelsNotOf(const shot::Shot& shot, int x1, int y1, int x2, int y2, int attribute) {
    // Both corners count, so x 0 to 9 and y 0 to 4 make 10 * 5 = 50 pixels. The corners must be
    // given in ascending order.
    return (x2 - x1 + 1) * (y2 - y1 + 1) - pixelsOf(shot, x1, y1, x2, y2, attribute);
}

int differingPixelsOutsideCell(const shot::Shot& a, const shot::Shot& b, int row, int column) {
    // Rows and columns count from 1 and a cell is 8 by 16 pixels: row 2, column 3 covers x 16 to
    // 23 and y 16 to 31.
    const int cellX = 8 * (column - 1);
    const int cellY = 16 * (row - 1);
    int count = 0;
    for (int y = 0; y < graphics::PageHeight; ++y) {
        for (int x = 0; x < graphics::PageWidth; ++x) {
            const bool inCell = x >= cellX && x < cellX + 8 && y >= cellY && y < cellY + 16;
            count += !inCell && a.attribute(x, y) != b.attribute(x, y) ? 1 : 0;
        }
    }
    return count;
}

} // namespace shelltest
