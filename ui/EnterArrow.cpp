/*
 * Draws the arrow as three separately placed glyphs sharing one colour, font and mode.
 */
#include "ui/EnterArrow.h"

namespace ui {

void drawEnterArrow(state::Program& p, int y, int x, int colour) {
    p.page.drawText(y + 3, x, colour, 31, 1, "\x07");
    p.page.drawText(y, x + 4, colour, 31, 1, "─");
    p.page.drawText(y - 1, x + 10, colour, 31, 1, "┘");
}

} // namespace ui
