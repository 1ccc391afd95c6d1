#pragma once

#include "state/Program.h"

namespace results {

// Menu choices 1 to 6: schematic and dialog on the menu page, confirmation, result screen, any key.
// Returns Full after the result screen, Resume when the dialog was abandoned.
state::MenuEntry runFilterSection(state::Program& p, state::FilterKind kind);

} // namespace results
