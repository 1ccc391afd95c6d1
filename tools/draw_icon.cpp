// Draws bodelab's desktop icon with the program's own drawing code: the RC low-pass of the main
// menu below its Bode diagram, on a white card under the menu's yellow title bar. The picture is
// drawn large on the page and averaged down to the icon's size; outside the card stays
// transparent. Usage: draw_icon SIZE OUT.png, or draw_icon --pixels SIZE OUT.cpp for the window
// program's own copy (SIZE from 16 to 256)
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "circuits/FilterResponse.h"
#include "graphics/Palette.h"
#include "graphics/SafeRound.h"
#include "graphics/TextAdvance.h"
#include "platform/headless/HeadlessBackend.h"
#include "png/PngEncoder.h"
#include "results/Schematic.h"
#include "shell/ColourSchemes.h"
#include "state/ColourSlots.h"
#include "state/Program.h"

namespace {

constexpr int LargestSize = 256;
// The page's attribute 0 is the paper (the menu's white background): the schematic's labels
// are opaque text on it. Outside the card is an attribute the icon draws nowhere else.
constexpr int Outside = 13;
constexpr int PaperEga = 63;
constexpr int Ink = 8; // dark grey: frame and axes, as the menu's text
constexpr int TitleBar = 14;
constexpr int TitleText = 4;
constexpr int Grid = 7;
constexpr int Amplitude = 1; // the result screens' curve colours
constexpr int Phase = 5;
constexpr int Cutoff = 2;

struct Box {
    double x1, y1, x2, y2;
};

// What the icon draws at one size, in pixels of that size. The master picture is a whole multiple
// of it, so that edges on whole pixels (lines of an odd width on half pixels) stay sharp.
struct Layout {
    int size;
    double inset;       // transparent margin around the card
    double frame;       // width of the card's dark frame
    double corner;      // outer radius of the card's corners
    double titleHeight; // the yellow bar, from the card's top
    bool titleText;
    bool gridLines;
    bool schematic;
    Box diagram;
    double amplitudeWidth, phaseWidth, markWidth, axisWidth, barLineWidth; // 0: not drawn
    double overhang; // of the axes and the cut-off mark beyond the diagram
};

// 256 x 256: the name in the title bar, the menu's RC low-pass below its Bode diagram. 128 x 128
// is this picture averaged down.
constexpr Layout Large = {256, 4, 4, 28, 38, true, true, true, {30, 54, 226, 134},
                          5,   2, 2, 2,  2,  6};
// The small sizes draw only what still shows there: the bar and a bold diagram.
constexpr std::array SmallLayouts = {
    Layout{16, 0, 1, 3, 4.5, false, false, false, {3.5, 7, 13, 12.5}, 1.5, 0, 1, 1, 1, 1},
    Layout{32, 1, 1, 6, 7.5, false, false, false, {6.5, 11, 27, 25.5}, 2, 1, 1, 1, 1, 2},
    Layout{48, 1, 2, 9, 11, false, false, false, {8, 17, 41, 40}, 3, 1, 1, 2, 1, 2},
    Layout{64, 1, 2, 12, 14.5, false, false, false, {11, 22, 55, 53}, 4, 1.5, 1, 2, 1, 3},
};

// The layout of the largest size not above the icon's, in pixels of the master picture.
Layout layoutFor(int size, int master) {
    Layout l = Large;
    if (size < 128) {
        l = SmallLayouts.front();
        for (const Layout& candidate : SmallLayouts) {
            if (candidate.size <= size) {
                l = candidate;
            }
        }
    }
    const double k = static_cast<double>(master) / l.size;
    for (double* v : {&l.inset, &l.frame, &l.corner, &l.titleHeight, &l.diagram.x1, &l.diagram.y1,
                      &l.diagram.x2, &l.diagram.y2, &l.amplitudeWidth, &l.phaseWidth, &l.markWidth,
                      &l.axisWidth, &l.barLineWidth, &l.overhang}) {
        *v *= k;
    }
    return l;
}

// A filled box with round corners.
void roundedBox(platform::Page& page, Box b, double r, int colour) {
    page.filledBox(b.x1 + r, b.y1, b.x2 - r, b.y2, colour);
    page.filledBox(b.x1, b.y1 + r, b.x2, b.y2 - r, colour);
    for (const auto [cx, cy] : {std::array{b.x1 + r, b.y1 + r}, std::array{b.x2 - r, b.y1 + r},
                                std::array{b.x1 + r, b.y2 - r}, std::array{b.x2 - r, b.y2 - r}}) {
        for (double dy = -r; dy <= r; ++dy) {
            const double half = std::sqrt(r * r - dy * dy);
            page.line(cx - half, cy + dy, cx + half, cy + dy, colour);
        }
    }
}

using Points = std::vector<std::array<double, 2>>;

// A thick polyline: the same line drawn at neighbouring offsets across and along.
void thickLine(platform::Page& page, const Points& points, int colour, double width,
               std::uint16_t style = 0xFFFF) {
    const int thickness = graphics::roundHalfEvenClamped(width, 0, LargestSize);
    for (int d = -(thickness / 2); d < thickness - thickness / 2; ++d) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            const auto& [xa, ya] = points[i - 1];
            const auto& [xb, yb] = points[i];
            page.line(xa, ya + d, xb, yb + d, colour, style);
            page.line(xa + d, ya, xb + d, yb, colour, style);
        }
    }
}

void drawBodeDiagram(platform::Page& page, const Layout& l) {
    const Box d = l.diagram;
    const double decades = 4.0; // 10 Hz to 100 kHz, as the result screens
    const auto xOf = [&](double f) {
        return d.x1 + (d.x2 - d.x1) * std::log10(f / 10.0) / decades;
    };
    if (l.gridLines) {
        for (double f = 100; f < 1e5; f *= 10) {
            page.line(xOf(f), d.y1, xOf(f), d.y2, Grid, 0xCCCC);
        }
        page.line(d.x1, (d.y1 + d.y2) / 2, d.x2, (d.y1 + d.y2) / 2, Grid, 0xCCCC);
    }

    // The RC low-pass with R = 1 kOhm and C = 159 nF: cut-off at 1 kHz, mid-diagram.
    constexpr float R = 1000.0F;
    constexpr float C = 159.155e-9F;
    Points amplitude, phase;
    for (const float f : circuits::sweepFrequencies(4)) {
        const circuits::Response r =
            circuits::response(state::FilterKind::RcLowPass, f, R, C, 0, 1);
        amplitude.push_back({xOf(f), d.y2 - (d.y2 - d.y1) * static_cast<double>(r.amplitude)});
        phase.push_back(
            {xOf(f), d.y1 + (d.y2 - d.y1) * static_cast<double>(-r.phaseDegrees) / 90.0});
    }
    const double overhang = l.overhang;
    thickLine(page, {{xOf(1000), d.y1 - overhang}, {xOf(1000), d.y2}}, Cutoff, l.markWidth, 0xF0F0);
    thickLine(page, phase, Phase, l.phaseWidth);
    thickLine(page, amplitude, Amplitude, l.amplitudeWidth);
    thickLine(page, {{d.x1, d.y1 - overhang}, {d.x1, d.y2}, {d.x2 + overhang, d.y2}}, Ink,
              l.axisWidth);
}

void drawMaster(state::Program& p, const Layout& l, int master) {
    platform::Page& page = p.page;
    page.open();
    shell::applyColourScheme(p, shell::ColourScheme::WhiteBackground);
    page.setColour(Ink, PaperEga);
    page.filledBox(0, 0, master - 1, master - 1, Outside);

    const double inset = l.inset;
    const double far = master - 1 - inset;
    const Box card = {inset, inset, far, far};
    const Box paper = {card.x1 + l.frame, card.y1 + l.frame, card.x2 - l.frame, card.y2 - l.frame};
    const double r = l.corner - l.frame;
    roundedBox(page, card, l.corner, Ink);
    // The bar is the paper's rounded top; below it the paper is square at the top.
    roundedBox(page, paper, r, TitleBar);
    const double barBottom = card.y1 + l.titleHeight;
    roundedBox(page, {paper.x1, barBottom, paper.x2, paper.y2}, r, 0);
    page.filledBox(paper.x1, barBottom, paper.x2, barBottom + r, 0);
    thickLine(page, {{paper.x1, barBottom}, {paper.x2, barBottom}}, Ink, l.barLineWidth);
    if (l.titleText) {
        constexpr std::string_view Name = "bodelab";
        page.drawText(card.y1 + (l.titleHeight - 16) / 2 + 1,
                      (master - graphics::textAdvance(34, 2, Name)) / 2, TitleText, 34, 2, Name);
    }

    drawBodeDiagram(page, l);

    if (l.schematic) {
        // The menu's first icon, four cells to the right: labels stay on the character grid.
        page.setColour(p.colour(state::slot::Wires), PaperEga);
        results::drawSchematic(p, state::FilterKind::RcLowPass,
                               results::SchematicPlacement{-18 + 32, 146, 13, 3 + 4});
    }
}

// The master averaged down to size x size, each target pixel the area it covers; colours are
// weighted by how much of that area is drawn, so the edge of the card fades out cleanly.
std::vector<std::uint8_t> averagedRgba(const platform::Page& page, int master, int size) {
    const double step = static_cast<double>(master) / size;
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(size * size * 4));
    for (int ty = 0; ty < size; ++ty) {
        for (int tx = 0; tx < size; ++tx) {
            const double x0 = tx * step, x1 = x0 + step, y0 = ty * step, y1 = y0 + step;
            std::array<double, 3> colour{};
            double alpha = 0;
            for (int sy = static_cast<int>(y0); sy < y1; ++sy) {
                const double wy = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
                for (int sx = static_cast<int>(x0); sx < x1; ++sx) {
                    const double wx = std::min<double>(sx + 1, x1) - std::max<double>(sx, x0);
                    const int a = page.attribute(sx, sy);
                    if (a == Outside) {
                        continue;
                    }
                    const graphics::Rgb c = graphics::shownColour(a, page.backgroundEga());
                    const double w = wx * wy;
                    colour[0] += w * c.r;
                    colour[1] += w * c.g;
                    colour[2] += w * c.b;
                    alpha += w;
                }
            }
            for (const double channel : colour) {
                rgba.push_back(static_cast<std::uint8_t>(
                    alpha > 0 ? graphics::roundHalfEvenClamped(channel / alpha, 0, 255) : 0));
            }
            rgba.push_back(static_cast<std::uint8_t>(
                graphics::roundHalfEvenClamped(255.0 * alpha / (step * step), 0, 255)));
        }
    }
    return rgba;
}

bool writeFile(const char* path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

// The pixels as a C++ source file for the window program, which shows them as its window's
// icon without reading a file at run time.
std::string pixelSource(int size, const std::vector<std::uint8_t>& rgba) {
    std::string text = "// Drawn by tools/draw_icon.cpp at build time.\n"
                       "#include \"platform/sdl/WindowIconPixels.h\"\n\n"
                       "namespace platform {\n\n"
                       "static_assert(WindowIconSize == " +
                       std::to_string(size) +
                       ", \"the icon drawn for the window has another size\");\n"
                       "const std::array<std::uint8_t, WindowIconBytes> windowIconRgba = {\n";
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        text += std::to_string(rgba[i]);
        text += (i + 1) % 16 == 0 ? ",\n" : ", ";
    }
    text += "};\n\n} // namespace platform\n";
    return text;
}

} // namespace

int main(int argc, char** argv) {
    // draw_icon SIZE OUT.png, or draw_icon --pixels SIZE OUT.cpp
    const bool pixels = argc == 4 && std::string_view(argv[1]) == "--pixels";
    const int first = pixels ? 2 : 1;
    int size = 0;
    const std::string_view sizeText = argc == first + 2 ? argv[first] : "";
    const auto [end, ec] =
        std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    if (argc != first + 2 || ec != std::errc{} || end != sizeText.data() + sizeText.size() ||
        size < 16 || size > LargestSize) {
        std::fprintf(stderr,
                     "usage: draw_icon SIZE OUT.png | draw_icon --pixels SIZE OUT.cpp  (SIZE from "
                     "16 to %d)\n",
                     LargestSize);
        return 2;
    }
    const char* path = argv[first + 1];
    // Large sizes come from the large picture; small ones are drawn at a whole multiple of their
    // size, so that each of their pixels averages whole pixels of the master.
    const bool large = size >= 128;
    const int master = large ? LargestSize : LargestSize / size * size;
    platform::HeadlessBackend backend;
    state::Program p(backend);
    drawMaster(p, layoutFor(size, master), master);
    const std::vector<std::uint8_t> rgba = averagedRgba(p.page, master, size);
    std::string bytes;
    if (pixels) {
        bytes = pixelSource(size, rgba);
    } else {
        const png::Bytes png = png::encodeRgba(size, size, rgba);
        bytes.assign(png.begin(), png.end());
    }
    if (bytes.empty() || !writeFile(path, bytes)) {
        std::fprintf(stderr, "draw_icon: cannot write %s\n", path);
        return 1;
    }
    return 0;
}
