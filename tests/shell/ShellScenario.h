#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "shot/ShotRun.h"

namespace shelltest {

// Every text operation since the page was last cleared, repeats included, as each shot found
// it: for tests that count redraws, which the shots' text logs (what the page shows) cannot.
using TextHistories = std::map<std::string, std::vector<graphics::TextRecord>, std::less<>>;

// The whole program on the headless backend with a key script; with `histories`, the text
// history at each shot goes there.
shot::ShotResult runProgram(std::string_view script,
                            std::vector<shot::CheckPointPress> presses = {},
                            TextHistories* histories = nullptr);

// The shot of that name; a test failure (and an empty shot) when the script took none.
const shot::Shot& shotNamed(const shot::ShotResult& run, std::string_view name);

// The shot's text log, one line per record as the render tool writes it.
std::vector<std::string> logLines(const shot::Shot& shot);
bool hasLine(const shot::Shot& shot, std::string_view line);
// Index of the first line at or after `from` that equals `line`; -1 when there is none.
int findLine(const shot::Shot& shot, std::string_view line, int from = 0);

// A prompt goes on blinking after `line` was drawn: in two shots one blink phase apart, the
// prompt's record stands after that line, `one` in either shot and `other` in the other.
bool blinksAfter(const shot::Shot& a, const shot::Shot& b, std::string_view line,
                 std::string_view one, std::string_view other);

// Pixels of the rectangle (both corners included) that have `attribute`.
int pixelsOf(const shot::Shot& shot, int x1, int y1, int x2, int y2, int attribute);
// Pixels of the rectangle (both corners included) that do not have `attribute`.
int pixelsNotOf(const shot::Shot& shot, int x1, int y1, int x2, int y2, int attribute);
// Pixels that differ between two shots, outside the cell (row, column) of the grid.
int differingPixelsOutsideCell(const shot::Shot& a, const shot::Shot& b, int row, int column);

} // namespace shelltest
