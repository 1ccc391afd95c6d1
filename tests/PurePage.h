#pragma once

#include "graphics/Canvas.h"
#include "graphics/Painter.h"

namespace tests {

// A canvas with its drawing operations in one object, for tests of drawing without a program:
// no steps, no check points. A copy draws on its own canvas.
struct PurePage : graphics::Canvas, graphics::Painter {
    PurePage() : graphics::Painter(static_cast<graphics::Canvas&>(*this)) {}
    PurePage(const PurePage& other)
        : graphics::Canvas(other), graphics::Painter(static_cast<graphics::Canvas&>(*this)) {}
    PurePage& operator=(const PurePage& other) {
        graphics::Canvas::operator=(other);
        return *this;
    }
};

} // namespace tests
