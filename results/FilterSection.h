#pragma once

#include "shell/Program.h"

namespace results {

// Menu choices 1 to 6: schematic and dialog on the menu page, confirmation, result screen, any key.
// Returns Full after the result screen, Resume when the dialog was abandoned.
shell::MenuEntry runFilterSection(shell::Program& p, int kind);

} // namespace results
