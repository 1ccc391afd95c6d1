/*
 * Copies the attribute values of a rectangle of the page into one row-by-row buffer and later
 * plots them back. The constructor fixes the clipped rectangle and fills the buffer to match it;
 * restore walks the rectangle in the same order, so one running index pairs each pixel with its
 * kept value.
 */
#include "results/SavedArea.h"

#include <algorithm>

namespace results {

SavedArea::SavedArea(const graphics::Canvas& canvas, graphics::PageArea area) {
    // Both edges are inclusive: a left edge of -5 with a right edge of 10 keeps columns 0 to 10,
    // which is 11 values a row.
    area_ = graphics::PageArea{std::max(area.left, 0), std::max(area.top, 0),
                               std::min(area.right, graphics::PageWidth - 1),
                               std::min(area.bottom, graphics::PageHeight - 1)};
    if (area_.empty()) {
        return;
    }
    attributes_.reserve(
        static_cast<std::size_t>((area_.right - area_.left + 1) * (area_.bottom - area_.top + 1)));
    const auto& all = canvas.attributes();
    for (int y = area_.top; y <= area_.bottom; ++y) {
        const auto row = all.begin() + y * graphics::PageWidth;
        attributes_.insert(attributes_.end(), row + area_.left, row + area_.right + 1);
    }
}

void SavedArea::restore(graphics::Painter& painter) const {
    if (area_.empty()) {
        return;
    }
    // Only what changed is written: a readout's band is mostly as it was.
    const auto& all = painter.canvas().attributes();
    std::size_t i = 0;
    for (int y = area_.top; y <= area_.bottom; ++y) {
        const std::size_t row = static_cast<std::size_t>(y * graphics::PageWidth);
        for (int x = area_.left; x <= area_.right; ++x, ++i) {
            if (all[row + static_cast<std::size_t>(x)] != attributes_[i]) {
                painter.plot(x, y, attributes_[i]);
            }
        }
    }
}

} // namespace results
