#pragma once

#include "state/Program.h"

namespace ui {

// The Enter-key arrow in font 31, joined from three glyphs around the reference point (y, x):
// the left-pointing triangle (glyph 7) at (y + 3, x), "─" at (y, x + 4) and "┘" at (y - 1, x + 10).
// `colour` is a colour value (a slot's content), not a slot number.
void drawEnterArrow(state::Program& p, int y, int x, int colour);

} // namespace ui
