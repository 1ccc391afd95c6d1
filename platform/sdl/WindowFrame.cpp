/*
 * Scales the 16-colour page onto the window's SDL surface and keeps a copy of it, so that a frame
 * costs only its changed area. A frame goes from show through fit, which fetches the surface when
 * surface_ is null, then into shown_, on to the surface in paint and to the screen in send.
 * Setting surface_ to null is how refit and a failed send ask for a new surface; whole_ then says
 * that nothing of the page is on it yet. Areas are in page pixels with both edges included, and
 * become surface pixels as origin plus page coordinate times scale_.
 */
#include "platform/sdl/WindowFrame.h"

#include <algorithm>
#include <cstring>

#include "platform/sdl/PagePlace.h"

namespace platform {
namespace {

constexpr int PageW = graphics::PageWidth;
constexpr int PageH = graphics::PageHeight;

} // namespace

// Cheap while a surface is held; otherwise everything derived from its size and pixel format is
// worked out again. On false surface_ stays null, so the next show tries again.
bool WindowFrame::fit() {
    if (surface_ != nullptr) {
        return true;
    }
    surface_ = SDL_GetWindowSurface(window_);
    if (surface_ == nullptr) {
        return false;
    }
    const PagePlace place = pagePlace(surface_->w, surface_->h);
    scale_ = place.scale;
    originX_ = place.x;
    originY_ = place.y;
    visible_ = visiblePart(place, surface_->w, surface_->h);
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
    if (shownBackground_ >= 0) {
        mapColours(shownBackground_); // the new surface may keep its pixels in another order
    }
    // Set even if a page was shown before, as the new surface is all black: a caller that repaints
    // at once has to clear it, as refit does.
    whole_ = true;
    return true;
}

// Needs surface_ set, since the pixel values depend on its format; that is why show calls fit
// first.
void WindowFrame::mapColours(int background) {
    shownBackground_ = background;
    for (int a = 0; a < 16; ++a) {
        const graphics::Rgb c = graphics::shownColour(a, background);
        colours_[static_cast<std::size_t>(a)] = SDL_MapRGB(surface_->format, c.r, c.g, c.b);
    }
}

void WindowFrame::show(const graphics::Canvas& page) {
    if (!fit()) {
        return;
    }
    graphics::PageArea area = page.changedArea();
    if (page.backgroundEga() != shownBackground_) {
        mapColours(page.backgroundEga());
        area = graphics::PageArea::whole();
    }
    // A frame dropped above loses nothing: the fit that succeeds later sets this, and the full
    // page is taken over.
    if (whole_) {
        area = graphics::PageArea::whole();
    }
    area.left = std::max(area.left, 0);
    area.top = std::max(area.top, 0);
    area.right = std::min(area.right, PageW - 1);
    area.bottom = std::min(area.bottom, PageH - 1);
    if (area.empty()) {
        return;
    }
    const auto width = static_cast<std::size_t>(area.right - area.left + 1);
    // Copies the parts outside the window too, so that refit can show them when the window grows.
    for (int y = area.top; y <= area.bottom; ++y) {
        const auto at = static_cast<std::size_t>(y * PageW + area.left);
        std::memcpy(shown_.data() + at, page.attributes().data() + at, width);
    }
    paint(area);
    send(area);
    whole_ = false;
}

graphics::PageArea WindowFrame::onSurface(const graphics::PageArea& area) const {
    graphics::PageArea in{std::max(area.left, visible_.left), std::max(area.top, visible_.top),
                          std::min(area.right, visible_.right),
                          std::min(area.bottom, visible_.bottom)};
    return in.empty() ? graphics::PageArea{} : in;
}

void WindowFrame::paint(const graphics::PageArea& whole) {
    const graphics::PageArea area = onSurface(whole);
    if (area.empty() || (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0)) {
        return;
    }
    const int bytes = surface_->format->BytesPerPixel;
    for (int y = area.top; y <= area.bottom; ++y) {
        const std::uint8_t* source = shown_.data() + y * PageW;
        auto* first =
            static_cast<Uint8*>(surface_->pixels) + (originY_ + y * scale_) * surface_->pitch;
        if (bytes == 4) {
            auto* row = reinterpret_cast<Uint32*>(first) + originX_;
            for (int x = area.left; x <= area.right; ++x) {
                const Uint32 c = colours_[source[x] & 15U];
                std::fill_n(row + x * scale_, scale_, c);
            }
        } else {
            // Not a 32-bit window: slower, one rectangle a pixel, but the same colours.
            for (int x = area.left; x <= area.right; ++x) {
                SDL_Rect cell{originX_ + x * scale_, originY_ + y * scale_, scale_, 1};
                SDL_FillRect(surface_, &cell, colours_[source[x] & 15U]);
            }
        }
        // The other rows of this page row are copies of the first.
        const int from = (originX_ + area.left * scale_) * bytes;
        // With scale_ 3, originX_ 5, 4 bytes a pixel and an area from column 10 to 19, the copy
        // starts at byte (5 + 30) * 4 = 140 and is 10 * 3 * 4 = 120 bytes long, so the bars beside
        // the page stay untouched.
        const auto length = static_cast<std::size_t>((area.right - area.left + 1) * scale_ * bytes);
        for (int copy = 1; copy < scale_; ++copy) {
            std::memcpy(first + copy * surface_->pitch + from, first + from, length);
        }
    }
    if (SDL_MUSTLOCK(surface_)) {
        SDL_UnlockSurface(surface_);
    }
}

void WindowFrame::send(const graphics::PageArea& whole) {
    const graphics::PageArea area = onSurface(whole);
    if (area.empty()) {
        return;
    }
    const SDL_Rect changed{originX_ + area.left * scale_, originY_ + area.top * scale_,
                           (area.right - area.left + 1) * scale_,
                           (area.bottom - area.top + 1) * scale_};
    if (SDL_UpdateWindowSurfaceRects(window_, &changed, 1) != 0) {
        // The surface went away with a change of size that has not been reported yet.
        surface_ = nullptr;
    }
}

void WindowFrame::refit() {
    surface_ = nullptr;
    if (shownBackground_ < 0 || !fit()) {
        return; // nothing shown yet: the first frame paints everything
    }
    paint(graphics::PageArea::whole());
    SDL_UpdateWindowSurface(window_); // the black bars too
    whole_ = false;
}

void WindowFrame::expose() {
    if (surface_ != nullptr) {
        SDL_UpdateWindowSurface(window_);
    }
}

// Reads the surface itself, not shown_, so it tells what was really painted; a page pixel cut off
// by a small window gives nothing. Of the scale_ by scale_ block the top left pixel is read.
std::optional<graphics::Rgb> WindowFrame::shownPixel(int x, int y) const {
    if (surface_ == nullptr || whole_ || x < visible_.left || y < visible_.top ||
        x > visible_.right || y > visible_.bottom) {
        return std::nullopt;
    }
    const int bytes = surface_->format->BytesPerPixel;
    const auto* at = static_cast<const Uint8*>(surface_->pixels) +
                     (originY_ + y * scale_) * surface_->pitch + (originX_ + x * scale_) * bytes;
    Uint32 pixel = 0;
    std::memcpy(&pixel, at, static_cast<std::size_t>(bytes));
    graphics::Rgb c{};
    SDL_GetRGB(pixel, surface_->format, &c.r, &c.g, &c.b);
    return c;
}

} // namespace platform
