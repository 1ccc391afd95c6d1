#pragma once

#include "shell/Program.h"

namespace shell {

// The question whether to leave, with its signals: Leave, or Full after "n".
MenuEntry confirmExit(Program& p);

} // namespace shell
