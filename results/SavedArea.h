#pragma once

#include <cstdint>
#include <vector>

#include "graphics/Canvas.h"
#include "graphics/Painter.h"

namespace results {

// The attributes of a rectangle of the page as they were, to be put back exactly: what a cursor
// or a readout covers comes back pixel for pixel when it moves on.
class SavedArea {
  public:
    SavedArea() = default;
    // Keeps the part of `area` that lies on the page.
    SavedArea(const graphics::Canvas& canvas, graphics::PageArea area);

    // Puts the kept attributes back; the pen and the colours stay as they are.
    void restore(graphics::Painter& painter) const;
    const graphics::PageArea& area() const { return area_; }

  private:
    graphics::PageArea area_;
    std::vector<std::uint8_t> attributes_;
};

} // namespace results
