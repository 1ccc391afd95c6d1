#pragma once

#include <algorithm>

#include "graphics/Canvas.h"

namespace platform {

// The page is shown at most this many times its size: beyond, pixels only cost memory and time.
inline constexpr int MaxPageScale = 8;

// Where the page goes in a window of w x h pixels: the largest whole multiple that fits, at most
// MaxPageScale, centred with black bars around it. A window smaller than the page (a window
// manager would not allow it, but without one any size can be set) shows the page's middle at 1x,
// clipped.
struct PagePlace {
    int x = 0;
    int y = 0;
    int scale = 1;
    friend bool operator==(const PagePlace&, const PagePlace&) = default;
};

inline PagePlace pagePlace(int w, int h) {
    constexpr int PageW = graphics::PageWidth;
    constexpr int PageH = graphics::PageHeight;
    const int scale = std::clamp(std::min(w / PageW, h / PageH), 1, MaxPageScale);
    return PagePlace{(w - scale * PageW) / 2, (h - scale * PageH) / 2, scale};
}

// The page pixels whose every window pixel lies inside a window of w x h; empty when none does.
inline graphics::PageArea visiblePart(const PagePlace& place, int w, int h) {
    const auto first = [&place](int origin) {
        return origin < 0 ? (-origin + place.scale - 1) / place.scale : 0;
    };
    const auto last = [&place](int origin, int side, int pageSide) {
        const int inside = side - origin;
        return std::min(pageSide - 1, (inside < 0 ? -1 : inside / place.scale - 1));
    };
    graphics::PageArea area{first(place.x), first(place.y), last(place.x, w, graphics::PageWidth),
                            last(place.y, h, graphics::PageHeight)};
    if (area.empty()) {
        return graphics::PageArea{};
    }
    return area;
}

} // namespace platform
