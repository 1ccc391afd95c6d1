/*
 * Resets the page's pixels, colours, pen and text cursor to their opening state, and reads single
 * pixels back.
 */
#include "graphics/Canvas.h"

namespace graphics {

Canvas::Canvas() {
    open();
}

void Canvas::open() {
    pixels_.fill(0);
    changed_ = PageArea::whole();
    backgroundEga_ = 0;
    foreground_ = 15;
    pen_ = PenPosition{};
    cursorRow_ = 1;
    cursorColumn_ = 1;
    // An attached sink survives the reset and is told of it.
    if (textSink_ != nullptr) {
        textSink_->pageCleared();
    }
}

std::uint8_t Canvas::attribute(int x, int y) const {
    if (x < 0 || y < 0 || x >= PageWidth || y >= PageHeight) {
        return 0;
    }
    return pixels_[static_cast<std::size_t>(y * PageWidth + x)];
}

} // namespace graphics
