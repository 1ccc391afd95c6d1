#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "state/Program.h"

namespace ui {

// Runs one of the program's DRAW strings with the program's interpreter. A string that fails
// stops where it failed and is reported on stderr: every string of the program is run by a
// test, so a failure here is a fault of ours, and the screen goes on rather than ending.
void drawString(state::Program& p, std::string_view text, std::span<const double> refs = {});
inline void drawString(state::Program& p, std::string_view text,
                       std::initializer_list<double> refs) {
    drawString(p, text, std::span<const double>(refs.begin(), refs.size()));
}

} // namespace ui
