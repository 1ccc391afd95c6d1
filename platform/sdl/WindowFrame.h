#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>

#include "graphics/Canvas.h"
#include "graphics/Palette.h"

namespace platform {

// The page in a window's own surface, at the largest whole scale that fits (at most 8), centred
// on black; in a window smaller than the page, its middle.
// Each frame paints and sends to the window system only the area that changed since the last
// one; a copy of the page shown lets it paint everything again when the window changes size.
class WindowFrame {
  public:
    explicit WindowFrame(SDL_Window* window) : window_(window) {}

    // Shows the page's changed area, or all of it after the window changed.
    void show(const graphics::Canvas& page);
    // The window changed size or lost its surface: the next frame paints everything. Shows the
    // last page again at once.
    void refit();
    // The window was uncovered: sends what it holds again.
    void expose();
    // The colour shown for page pixel (x, y); nothing before the first frame.
    std::optional<graphics::Rgb> shownPixel(int x, int y) const;

  private:
    bool fit();
    void mapColours(int background);
    // The part of `area` the surface has room for.
    graphics::PageArea onSurface(const graphics::PageArea& area) const;
    void paint(const graphics::PageArea& area);
    void send(const graphics::PageArea& area);

    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr; // the window's, valid until it changes size
    int scale_ = 1;
    int originX_ = 0;
    int originY_ = 0;
    graphics::PageArea visible_ = graphics::PageArea::whole(); // what the surface has room for
    bool whole_ = true; // the surface holds nothing of the page yet
    std::array<Uint32, 16> colours_{};
    std::array<std::uint8_t, graphics::PageWidth * graphics::PageHeight> shown_{};
    int shownBackground_ = -1;
};

} // namespace platform
