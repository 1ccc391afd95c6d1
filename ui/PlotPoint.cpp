/*
 * Rounds both coordinates and sets the pixel only if both results exist and lie on the page; the
 * optionals are tested before they are dereferenced.
 */
#include "ui/PlotPoint.h"

#include <optional>

#include "graphics/SafeRound.h"
#include "platform/Page.h"

namespace ui {

void plotPoint(state::Program& p, float x, float y, int colour) {
    const std::optional<int> px = graphics::roundHalfEven(x);
    const std::optional<int> py = graphics::roundHalfEven(y);
    if (px && py && *px >= 0 && *px < graphics::PageWidth && *py >= 0 &&
        *py < graphics::PageHeight) {
        p.page.setPixel(*px, *py, colour);
    }
}

} // namespace ui
