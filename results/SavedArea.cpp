#include "results/SavedArea.h"

#include <algorithm>

namespace results {

SavedArea::SavedArea(const graphics::Page& page, graphics::PageArea area) {
    area_ = graphics::PageArea{std::max(area.left, 0), std::max(area.top, 0),
                               std::min(area.right, graphics::PageWidth - 1),
                               std::min(area.bottom, graphics::PageHeight - 1)};
    if (area_.empty()) {
        return;
    }
    attributes_.reserve(
        static_cast<std::size_t>((area_.right - area_.left + 1) * (area_.bottom - area_.top + 1)));
    for (int y = area_.top; y <= area_.bottom; ++y) {
        for (int x = area_.left; x <= area_.right; ++x) {
            attributes_.push_back(page.attribute(x, y));
        }
    }
}

void SavedArea::restore(graphics::Page& page) const {
    if (area_.empty()) {
        return;
    }
    std::size_t i = 0;
    for (int y = area_.top; y <= area_.bottom; ++y) {
        for (int x = area_.left; x <= area_.right; ++x) {
            page.plot(x, y, attributes_[i++]);
        }
    }
}

} // namespace results
