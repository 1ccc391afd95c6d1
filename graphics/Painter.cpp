#include "graphics/Painter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <numbers>
#include <vector>

#include "graphics/Cp437.h"
#include "graphics/Fonts.h"
#include "graphics/NumberFormat.h"
#include "graphics/SafeRound.h"

namespace graphics {
namespace {

// Pen and coordinates are 16-bit on this page; anything beyond cannot be meant.
constexpr double CoordinateLimit = 32767.0;

std::optional<int> coordinate(double v) {
    return roundHalfEven(v, CoordinateLimit);
}

std::int16_t penValue(int v) {
    return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
}

// Both ends of a line or box, rounded; nothing if any coordinate cannot be meant.
struct Corners {
    int x1, y1, x2, y2;
};

std::optional<Corners> corners(double x1, double y1, double x2, double y2) {
    const auto ax = coordinate(x1), ay = coordinate(y1), bx = coordinate(x2), by = coordinate(y2);
    if (!(ax && ay && bx && by)) {
        return std::nullopt;
    }
    return Corners{*ax, *ay, *bx, *by};
}

int low4(int colour) {
    return colour & 15;
}

// For each row of eight glyph bits (leftmost the highest), the eight pixel bytes they cover: a
// whole cell row is then set with one masked store instead of eight tests.
constexpr std::array<std::uint64_t, 256> cellRowMasks() {
    std::array<std::uint64_t, 256> masks{};
    for (unsigned bits = 0; bits < 256; ++bits) {
        std::uint64_t mask = 0;
        for (unsigned gx = 0; gx < 8; ++gx) {
            if (((bits >> (7U - gx)) & 1U) != 0U) {
                const unsigned byte = std::endian::native == std::endian::little ? gx : 7U - gx;
                mask |= std::uint64_t{0xFF} << (8U * byte);
            }
        }
        masks[bits] = mask;
    }
    return masks;
}

constexpr std::array<std::uint64_t, 256> CellRowMasks = cellRowMasks();

} // namespace

void Painter::plot(int x, int y, int colour) {
    if (x < 0 || y < 0 || x >= PageWidth || y >= PageHeight) {
        return;
    }
    c_.pixels_[static_cast<std::size_t>(y * PageWidth + x)] =
        static_cast<std::uint8_t>(low4(colour));
    c_.changed_.add(x, y);
}

void Painter::setColour(int fg) {
    c_.foreground_ = low4(fg);
}

void Painter::setColour(int fg, int bgEga) {
    c_.foreground_ = low4(fg);
    if ((bgEga & 63) != c_.backgroundEga_) {
        c_.backgroundEga_ = bgEga & 63;
        c_.changed_ = PageArea::whole(); // every pixel of attribute 0 shows the new colour
    }
}

void Painter::clearScreen() {
    c_.pixels_.fill(0);
    c_.changed_ = PageArea::whole();
    c_.pen_ = PenPosition{};
    c_.cursorRow_ = 1;
    c_.cursorColumn_ = 1;
    if (c_.textSink_ != nullptr) {
        c_.textSink_->pageCleared();
    }
}

void Painter::plotLine(int x1, int y1, int x2, int y2, int colour, std::uint16_t style) {
    // The pattern starts at the end with the smaller x; a vertical line starts at its second end.
    if (x1 >= x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    std::uint16_t mask = style;
    const auto walk = [&](const auto& put) {
        const auto next = [&](int x, int y) {
            if (mask & 0x8000U) {
                put(x, y);
            }
            mask = static_cast<std::uint16_t>((mask << 1) | (mask >> 15));
        };
        if (dx >= dy) {
            int error = dx / 2;
            int y = y1;
            for (int x = x1, n = 0; n <= dx; x += sx, ++n) {
                next(x, y);
                error -= dy;
                if (error < 0) {
                    y += sy;
                    error += dx;
                }
            }
        } else {
            int error = dy / 2;
            int x = x1;
            for (int y = y1, n = 0; n <= dy; y += sy, ++n) {
                next(x, y);
                error -= dx;
                if (error < 0) {
                    x += sx;
                    error += dy;
                }
            }
        }
    };
    // A line with both ends on the page stays on it: its pixels need no test, and what it
    // changed is the box around the pixels it set.
    if (x1 < 0 || x2 >= PageWidth || std::min(y1, y2) < 0 || std::max(y1, y2) >= PageHeight) {
        walk([&](int x, int y) { plot(x, y, colour); });
        return;
    }
    const auto ink = static_cast<std::uint8_t>(low4(colour));
    PageArea changed;
    walk([&](int x, int y) {
        c_.pixels_[static_cast<std::size_t>(y * PageWidth + x)] = ink;
        changed.add(x, y);
    });
    if (!changed.empty()) {
        c_.changed_.add(changed.left, changed.top);
        c_.changed_.add(changed.right, changed.bottom);
    }
}

void Painter::line(double x1, double y1, double x2, double y2, std::optional<int> colour,
                   std::uint16_t style) {
    if (const auto e = corners(x1, y1, x2, y2)) {
        plotLine(e->x1, e->y1, e->x2, e->y2, colour.value_or(c_.foreground_), style);
        c_.pen_ = PenPosition{penValue(e->x2), penValue(e->y2)};
    }
}

void Painter::box(double x1, double y1, double x2, double y2, std::optional<int> colour) {
    if (const auto e = corners(x1, y1, x2, y2)) {
        const int c = colour.value_or(c_.foreground_);
        plotLine(e->x1, e->y1, e->x2, e->y1, c);
        plotLine(e->x2, e->y1, e->x2, e->y2, c);
        plotLine(e->x2, e->y2, e->x1, e->y2, c);
        plotLine(e->x1, e->y2, e->x1, e->y1, c);
        c_.pen_ = PenPosition{penValue(e->x2), penValue(e->y2)};
    }
}

void Painter::filledBox(double x1, double y1, double x2, double y2, std::optional<int> colour) {
    if (const auto e = corners(x1, y1, x2, y2)) {
        const int c = colour.value_or(c_.foreground_);
        const int left = std::max(std::min(e->x1, e->x2), 0);
        const int right = std::min(std::max(e->x1, e->x2), PageWidth - 1);
        const int top = std::max(std::min(e->y1, e->y2), 0);
        const int bottom = std::min(std::max(e->y1, e->y2), PageHeight - 1);
        // Row by row: the screens clear their panels with boxes, a large share of all drawing.
        if (left <= right && top <= bottom) {
            const auto value = static_cast<std::uint8_t>(low4(c));
            for (int y = top; y <= bottom; ++y) {
                std::fill_n(c_.pixels_.begin() + y * PageWidth + left, right - left + 1, value);
            }
            c_.changed_.add(left, top);
            c_.changed_.add(right, bottom);
        }
        c_.pen_ = PenPosition{penValue(e->x2), penValue(e->y2)};
    }
}

namespace {

// The pixels of a circle of radius r around the origin, in octant order (midpoint algorithm).
std::vector<std::pair<int, int>> circlePoints(int r) {
    std::vector<std::pair<int, int>> points;
    if (r == 0) {
        points.emplace_back(0, 0);
        return points;
    }
    int x = 0;
    int y = r;
    int d = 1 - r;
    while (x <= y) {
        const std::pair<int, int> octant[8] = {{x, y},  {y, x},  {-x, y},  {-y, x},
                                               {x, -y}, {y, -x}, {-x, -y}, {-y, -x}};
        for (const auto& p : octant) {
            points.push_back(p);
        }
        if (d < 0) {
            d += 2 * x + 3;
        } else {
            d += 2 * (x - y) + 5;
            --y;
        }
        ++x;
    }
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

} // namespace

void Painter::circle(double x, double y, double r, std::optional<int> colour) {
    arc(x, y, r, colour, 0.0, 2.0 * std::numbers::pi);
}

void Painter::arc(double x, double y, double r, std::optional<int> colour, double start,
                  double end) {
    const auto cx = coordinate(x), cy = coordinate(y);
    const auto radius = roundHalfEven(r, 2000.0);
    if (cx && cy && radius && *radius >= 0 && std::isfinite(start) && std::isfinite(end)) {
        const int c = colour.value_or(c_.foreground_);
        constexpr double fullTurn = 2.0 * std::numbers::pi;
        const bool whole = std::fabs(end - start) >= fullTurn - 1e-9;
        const double from = std::fmod(std::fabs(start), fullTurn);
        double to = std::fmod(std::fabs(end), fullTurn);
        if (to < from) {
            to += fullTurn;
        }
        for (const auto& [px, py] : circlePoints(*radius)) {
            bool inside = whole;
            if (!inside) {
                double angle = std::atan2(-static_cast<double>(py), static_cast<double>(px));
                if (angle < 0) {
                    angle += fullTurn;
                }
                inside = (angle >= from - 1e-9 && angle <= to + 1e-9) ||
                         (angle + fullTurn >= from - 1e-9 && angle + fullTurn <= to + 1e-9);
            }
            if (inside) {
                plot(*cx + px, *cy + py, c);
            }
        }
        c_.pen_ = PenPosition{penValue(*cx), penValue(*cy)};
    }
}

void Painter::setPixel(double x, double y, std::optional<int> colour) {
    const auto px = coordinate(x), py = coordinate(y);
    if (px && py) {
        plot(*px, *py, colour.value_or(c_.foreground_));
        c_.pen_ = PenPosition{penValue(*px), penValue(*py)};
    }
}

void Painter::floodFill(double x, double y, int fill, std::optional<int> border) {
    const auto sx = coordinate(x), sy = coordinate(y);
    if (!sx || !sy) {
        return;
    }
    c_.pen_ = PenPosition{penValue(*sx), penValue(*sy)};
    const int fillColour = low4(fill);
    const int borderColour = low4(border.value_or(fill));
    const auto inPage = [](int px, int py) {
        return px >= 0 && py >= 0 && px < PageWidth && py < PageHeight;
    };
    if (!inPage(*sx, *sy) || c_.attribute(*sx, *sy) == borderColour) {
        return;
    }
    // Traversal apart from painting: a visited map keeps pixels that already have the fill colour
    // (but are not the border) from being queued forever.
    std::vector<bool> visited(static_cast<std::size_t>(PageWidth * PageHeight), false);
    const auto index = [](int px, int py) { return static_cast<std::size_t>(py * PageWidth + px); };
    const auto open = [&](int px, int py) {
        return inPage(px, py) && !visited[index(px, py)] && c_.attribute(px, py) != borderColour;
    };
    std::deque<std::pair<int, int>> spans{{*sx, *sy}};
    // The painting pass looks only at the rows and columns the traversal reached.
    int minX = *sx, maxX = *sx, minY = *sy, maxY = *sy;
    while (!spans.empty()) {
        auto [px, py] = spans.front();
        spans.pop_front();
        if (!open(px, py)) {
            continue;
        }
        int left = px;
        while (open(left - 1, py)) {
            --left;
        }
        int right = px;
        while (open(right + 1, py)) {
            ++right;
        }
        for (int ix = left; ix <= right; ++ix) {
            visited[index(ix, py)] = true;
        }
        minX = std::min(minX, left);
        maxX = std::max(maxX, right);
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
        for (int ny : {py - 1, py + 1}) {
            bool inRun = false;
            for (int ix = left; ix <= right; ++ix) {
                const bool o = open(ix, ny);
                if (o && !inRun) {
                    spans.emplace_back(ix, ny);
                }
                inRun = o;
            }
        }
    }
    // Everything visited lies on the page, inside the box the traversal reached.
    for (int py = minY; py <= maxY; ++py) {
        for (int px = minX; px <= maxX; ++px) {
            if (visited[index(px, py)]) {
                c_.pixels_[index(px, py)] = static_cast<std::uint8_t>(fillColour);
            }
        }
    }
    c_.changed_.add(minX, minY);
    c_.changed_.add(maxX, maxY);
}

// --- Character grid ---

void Painter::locate(int row, int column) {
    c_.cursorRow_ = std::clamp(row, 1, GridRows);
    c_.cursorColumn_ = std::clamp(column, 1, GridColumns);
}

void Painter::newLine() {
    c_.cursorColumn_ = 1;
    // The page never scrolls: a line end on the last row stays there.
    c_.cursorRow_ = std::min(c_.cursorRow_ + 1, GridRows);
}

void Painter::drawGlyphCell(int row, int column, unsigned char code, bool opaque, int colour) {
    const BitmapFont& font = gridFont();
    const int x0 = 8 * (column - 1);
    const int y0 = 16 * (row - 1);
    if (x0 < 0 || y0 < 0 || x0 + 7 >= PageWidth || y0 + 15 >= PageHeight) {
        return;
    }
    // A cell lies wholly on the page: its rows are written directly, the program's most frequent
    // drawing.
    const std::uint64_t inks = 0x0101010101010101U * static_cast<std::uint64_t>(low4(colour));
    const auto& glyph = font.rows[code];
    for (int gy = 0; gy < 16; ++gy) {
        std::uint8_t* out = c_.pixels_.data() + (y0 + gy) * PageWidth + x0;
        const std::uint64_t mask =
            CellRowMasks[(glyph[static_cast<std::size_t>(gy)] >> 8U) & 0xFFU];
        std::uint64_t pixels = 0;
        if (!opaque) {
            std::memcpy(&pixels, out, sizeof pixels);
        }
        pixels = (pixels & ~mask) | (inks & mask);
        std::memcpy(out, &pixels, sizeof pixels);
    }
    c_.changed_.add(x0, y0);
    c_.changed_.add(x0 + 7, y0 + 15);
}

void Painter::putCp437(unsigned char code) {
    // Text that runs past column 80 ends there: wrapping would write over the next row's layout
    // (an overflowing value in a dialog's last columns, say).
    if (c_.cursorColumn_ <= GridColumns) {
        drawGlyphCell(c_.cursorRow_, c_.cursorColumn_, code, true, c_.foreground_);
        ++c_.cursorColumn_;
    }
}

void Painter::print(std::string_view utf8, LineEnd end) {
    const std::string codes = cp437OrThrow(utf8);
    if (c_.textSink_ != nullptr) {
        c_.textSink_->record(TextRecord{TextRecord::Kind::Print, c_.cursorRow_, c_.cursorColumn_,
                                        c_.foreground_, 0, 0, cp437ToUtf8(codes)});
    }
    for (char ch : codes) {
        putCp437(static_cast<unsigned char>(ch));
    }
    if (end == LineEnd::Yes) {
        newLine();
    }
}

void Painter::printAt(int row, int column, std::string_view utf8, LineEnd end) {
    locate(row, column);
    print(utf8, end);
}

void Painter::printNumberAt(int row, int column, float value, LineEnd end) {
    printAt(row, column, numericPrintText(value), end);
}

void Painter::drawCellText(int row, int column, int colour, std::string_view utf8) {
    const std::string codes = cp437OrThrow(utf8);
    if (c_.textSink_ != nullptr) {
        c_.textSink_->record(TextRecord{TextRecord::Kind::Cell, row, column, low4(colour), 0, 0,
                                        cp437ToUtf8(codes)});
    }
    // Cells left of the grid are skipped one by one; past its right edge nothing more shows.
    int c = column;
    for (char ch : codes) {
        if (c > GridColumns) {
            break;
        }
        if (row >= 1 && row <= GridRows && c >= 1) {
            drawGlyphCell(row, c, static_cast<unsigned char>(ch), false, low4(colour));
        }
        ++c;
    }
}

void Painter::drawText(double y, double x, int colour, int font, int mode, std::string_view utf8) {
    const std::string codes = cp437OrThrow(utf8);
    const BitmapFont* f = pixelFont(font);
    const auto px = coordinate(x), py = coordinate(y);
    if (f != nullptr && px && py) {
        if (c_.textSink_ != nullptr) {
            c_.textSink_->record(TextRecord{TextRecord::Kind::Text, *py, *px, low4(colour), font,
                                            mode, cp437ToUtf8(codes)});
        }
        // The pen saturates far off the page: a huge `mode` sends the rest of the text nowhere
        // rather than overflowing.
        constexpr std::int64_t PenLimit = 1 << 20;
        std::int64_t penX = *px;
        for (char ch : codes) {
            const auto code = static_cast<unsigned char>(ch);
            if (!f->has(code)) {
                continue;
            }
            for (int gy = 0; gy < f->height; ++gy) {
                // Only the set bits of a row (bit 15 is the leftmost pixel).
                for (unsigned bits = f->rows[code][static_cast<std::size_t>(gy)]; bits != 0U;
                     bits &= bits - 1U) {
                    const int gx = 15 - std::countr_zero(bits);
                    plot(static_cast<int>(penX) + gx, *py + gy, low4(colour));
                }
            }
            penX = std::clamp(penX + f->widths[code] + mode, -PenLimit, PenLimit);
        }
    }
}

} // namespace graphics
