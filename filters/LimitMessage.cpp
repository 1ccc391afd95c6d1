#include "filters/LimitMessage.h"

#include <string>

#include "graphics/Cp437.h"
#include "state/FilterCase.h"

namespace filters {

void abandonWithLimit(state::Program& p, std::string_view first, std::string_view second) {
    p.page.printAt(23, 35, first);
    p.page.printAt(24, 35, second);
    // The menu panel is redrawn over the two lines at once; give the user time to read them.
    p.machine.delay(1.0);
    throw state::Abandon{};
}

void abandonWithPanelLimit(state::Program& p, std::string_view first, std::string_view second) {
    constexpr std::size_t PanelWidth = 44;
    const auto panelLine = [](std::string_view text) {
        const std::size_t width = graphics::cp437OrThrow(text).size();
        return std::string(text) + std::string(width < PanelWidth ? PanelWidth - width : 0, ' ');
    };
    p.page.printAt(25, 35, std::string(PanelWidth, ' '));
    abandonWithLimit(p, panelLine(first), panelLine(second));
}

} // namespace filters
