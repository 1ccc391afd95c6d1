#include "ui/BottomBarTitle.h"

#include <string>

#include "state/ColourSlots.h"

namespace ui {

void drawBottomBarTitle(state::Program& p) {
    p.page.filledBox(1, 464, 553, 478, p.colour(state::slot::Background));
    // Glyph 13 is a circled R in font 31.
    p.page.drawText(466, 222, p.colour(state::slot::MainText), 31, 1,
                    std::string("ein »Velmarquist").append("\x0d").append("« -Programm"));
}

} // namespace ui
