#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "state/Program.h"

namespace wien::figure {

// The Wien screen's fixed pictures are tables of these steps, drawn in order by drawFigure.
// Positions are offsets from the origin drawFigure is given; a colour left out is the
// foreground colour.

// One DRAW string. A "=" in it takes the colour of `slot`, or else `value`.
struct Macro {
    std::string_view text;
    std::optional<int> slot = std::nullopt;
    float value = 0;
};
// Shorthands for the three forms the tables use.
constexpr Macro draw(std::string_view text) {
    return Macro{text, std::nullopt, 0};
}
constexpr Macro drawColour(int slotNumber) {
    return Macro{"C=", slotNumber, 0};
}
constexpr Macro drawWith(std::string_view text, float value) {
    return Macro{text, std::nullopt, value};
}

struct Line {
    int x1, y1, x2, y2;
    std::optional<int> slot = std::nullopt;
};
struct Circle {
    int x, y, radius;
    std::optional<int> slot = std::nullopt;
};
// Angles in radians, counter-clockwise from the right.
struct Arc {
    int x, y, radius, slot;
    float start, end;
};
struct Text {
    int y, x, slot, font, mode;
    std::string_view text;
};
struct Foreground {
    int slot;
};
// A voltage arrow pointing down to (x, y), `length` long, in the foreground colour: its head
// ends 2 pixels above the lower end of the line.
struct VoltageArrow {
    int x, y, length;
};

using Step = std::variant<Macro, Line, Circle, Arc, Text, Foreground, VoltageArrow>;

struct Origin {
    double x = 0;
    double y = 0;
};

// A table of steps and the origin its offsets count from.
struct Placed {
    std::span<const Step> steps;
    Origin origin;
};

// Draws the tables in order, each step one step of the program.
void drawFigures(state::Program& p, std::initializer_list<Placed> figures);

} // namespace wien::figure
