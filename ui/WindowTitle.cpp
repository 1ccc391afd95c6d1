/*
 * Composes the title from the program name, adding a dash and the screen's name only when one is
 * given.
 */
#include "ui/WindowTitle.h"

namespace ui {

std::string windowTitle(std::string_view screen) {
    std::string title(ProgramName);
    if (!screen.empty()) {
        title.append(" – ").append(screen);
    }
    return title;
}

void showWindowTitle(state::Program& p, std::string_view screen) {
    p.machine.setTitle(windowTitle(screen));
}

} // namespace ui
