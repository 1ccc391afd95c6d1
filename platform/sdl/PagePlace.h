#pragma once

#include <algorithm>

#include "graphics/Canvas.h"

namespace platform {

// The page is shown at most this many times its size: beyond, pixels only cost memory and time.
inline constexpr int MaxPageScale = 8;

// Where the page goes in a window of w x h pixels: the largest whole multiple that fits, at most
// MaxPageScale, centred with black bars around it.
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

} // namespace platform
