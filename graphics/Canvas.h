#pragma once

#include <array>
#include <cstdint>

#include "graphics/TextLog.h"

namespace graphics {

inline constexpr int PageWidth = 640;
inline constexpr int PageHeight = 480;
inline constexpr int GridRows = 30;
inline constexpr int GridColumns = 80;

struct PenPosition {
    std::int16_t x = 320;
    std::int16_t y = 240;
    friend bool operator==(const PenPosition&, const PenPosition&) = default;
};

// A rectangle of pixels, both corners included; empty when nothing is in it.
struct PageArea {
    int left = PageWidth;
    int top = PageHeight;
    int right = -1;
    int bottom = -1;

    static constexpr PageArea whole() { return {0, 0, PageWidth - 1, PageHeight - 1}; }
    bool empty() const { return left > right || top > bottom; }
    void add(int x, int y) {
        left = x < left ? x : left;
        right = x > right ? x : right;
        top = y < top ? y : top;
        bottom = y > bottom ? y : bottom;
    }
    friend bool operator==(const PageArea&, const PageArea&) = default;
};

// The 640 x 480 page of 16 attributes with its pen, colours, text cursor and text sink: the
// store the drawing operations (Painter) write to and a backend shows. It knows nothing of time.
class Canvas {
  public:
    Canvas();

    // Opening the page: all attributes 0, attribute 0 black, foreground 15, pen at the centre,
    // cursor at row 1 column 1; a text sink hears that the page was cleared.
    void open();

    std::uint8_t attribute(int x, int y) const; // 0 off the page
    const std::array<std::uint8_t, PageWidth * PageHeight>& attributes() const { return pixels_; }
    int backgroundEga() const { return backgroundEga_; } // what attribute 0 shows
    // Where pixels may have changed since clearChangedArea (a new background: everywhere), so
    // that a window sends only that to the screen.
    const PageArea& changedArea() const { return changed_; }
    void clearChangedArea() { changed_ = PageArea{}; }
    int foreground() const { return foreground_; }
    PenPosition pen() const { return pen_; }
    void setPen(PenPosition p) { pen_ = p; }
    int cursorRow() const { return cursorRow_; }
    int cursorColumn() const { return cursorColumn_; }

    // Text operations are reported to the sink from now on (none: not recorded at all). The sink
    // must outlive the page or be removed first.
    void setTextSink(TextSink* sink) { textSink_ = sink; }
    TextSink* textSink() const { return textSink_; }

  private:
    friend class Painter;

    std::array<std::uint8_t, PageWidth * PageHeight> pixels_{};
    int backgroundEga_ = 0;
    int foreground_ = 15;
    PenPosition pen_{};
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
    TextSink* textSink_ = nullptr;
    PageArea changed_ = PageArea::whole();
};

} // namespace graphics
