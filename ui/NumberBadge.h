#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "state/Program.h"

namespace ui {

struct PagePoint {
    int x = 0;
    int y = 0;
};

// A digit on the character grid inside a filled square: the menu's numbered boxes and the
// explanations' badges.
struct NumberBadge {
    std::string_view digit;
    int row = 0;
    int column = 0;
    PagePoint topLeft, bottomRight;
    std::array<PagePoint, 2> seeds{}; // the second fills the counter inside 4 and 6
    int seedCount = 1;
};

// The digit in `digitColour` (also left as the foreground), the square's outline in
// `borderColour`, then a flood fill from each seed in `fillColour` bounded by the border colour.
// A digit drawn in the border colour stops the fill, so it stays readable on the ground.
// `outlineColour`, when given, draws the outline instead (the explanations name its slot apart).
void drawNumberBadge(state::Program& p, const NumberBadge& badge, int digitColour, int borderColour,
                     int fillColour, std::optional<int> outlineColour = std::nullopt);

} // namespace ui
