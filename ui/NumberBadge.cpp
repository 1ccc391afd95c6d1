/*
 * Draws a numbered square in a fixed order: digit, outline, then fill, because the fill needs its
 * boundaries on the page before it starts.
 */
#include "ui/NumberBadge.h"

#include <algorithm>
#include <cstddef>

namespace ui {

void drawNumberBadge(state::Program& p, const NumberBadge& badge, int digitColour, int borderColour,
                     int fillColour, std::optional<int> outlineColour) {
    platform::Page& page = p.page;
    page.setColour(digitColour);
    page.printAt(badge.row, badge.column, badge.digit);
    page.box(badge.topLeft.x, badge.topLeft.y, badge.bottomRight.x, badge.bottomRight.y,
             outlineColour.value_or(borderColour));
    // Keeps the index inside the two-element array: a count of 3 fills from 2 seeds, and -1 from
    // none.
    const int seeds = std::clamp(badge.seedCount, 0, static_cast<int>(badge.seeds.size()));
    for (int i = 0; i < seeds; ++i) {
        const PagePoint seed = badge.seeds.at(static_cast<std::size_t>(i));
        page.floodFill(seed.x, seed.y, fillColour, borderColour);
    }
}

} // namespace ui
