#pragma once

#include <optional>

#include "explain/Screens.h"
#include "graphics/DrawMacro.h"
#include "shell/Program.h"

namespace explain {

// Sets the DRAW colour to the diagram's slot, moves the pen blind to its start and draws its
// arrows, as one step, so that no key handler can move the pen in between. Stops at the first
// DRAW string the interpreter refuses, and says where.
std::optional<graphics::DrawError> drawDiagram(shell::Program& p, const Diagram& diagram);

} // namespace explain
