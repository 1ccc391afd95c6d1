#pragma once

#include "state/Program.h"

namespace shell {

// The question whether to leave, with its signals: Leave, or Full after "n".
state::MenuEntry confirmExit(state::Program& p);

} // namespace shell
