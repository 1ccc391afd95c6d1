#include "filters/LimitMessage.h"

#include "state/FilterValues.h"

namespace filters {

void abandonWithLimit(state::Program& p, std::string_view first, std::string_view second) {
    p.page.printAt(23, 35, first);
    p.page.printAt(24, 35, second);
    // The menu panel is redrawn over the two lines at once; give the user time to read them.
    p.machine.delay(1.0);
    throw state::Abandon{};
}

} // namespace filters
