#pragma once

#include <string_view>

#include "state/Program.h"

namespace filters {

// Two lines at rows 23 and 24 from column 35, where the help panel stands, left a second to be
// read; then the dialog is abandoned.
[[noreturn]] void abandonWithLimit(state::Program& p, std::string_view first,
                                   std::string_view second);
// The same over the whole help panel of whichever dialog is asking (the LC dialog's starts a
// column further left and is wider): the lines padded with blanks, its third line cleared.
[[noreturn]] void abandonWithPanelLimit(state::Program& p, std::string_view first,
                                        std::string_view second);

} // namespace filters
