/*
 * Draws the empty result diagrams, amplitude above and phase below, and maps frequencies, volts
 * and degrees to page coordinates. Both diagrams share one logarithmic frequency axis. The frames,
 * grids and scale texts use fixed coordinates that have to agree with the mapping functions, so a
 * changed scale must be changed in both places.
 */
#include "results/BodeFrame.h"

#include <cmath>
#include <cstdint>

namespace results {
namespace {

using state::slot::PhaseScaleText;
using state::slot::ResultBackground;
using state::slot::ResultFrame;

// Alternating bits: every second pixel of the line is drawn.
constexpr std::uint16_t Dotted = 0xAAAA;
constexpr double Left = 20;
constexpr double Right = 639;

struct CellText {
    int row;
    int column;
    const char* text;
};

struct PixelText {
    double y;
    double x;
    const char* text;
};

// The rows hold the grid lines of 14 V (y = 35) down to 0 V (y = 280); "O" is the letter.
constexpr CellText AmplitudeScale[] = {
    {1, 1, "\x18"}, {2, 1, "U2"},  {3, 1, "14"},  {4, 1, " V"},  {5, 1, "12"},  {7, 1, "1O"},
    {10, 1, " 8"},  {12, 1, " 6"}, {14, 1, " 4"}, {16, 1, " 2"}, {18, 1, " O"},
};

// The decades lie at about x = 20, 170, 319, 469 and 619, and the label columns follow them.
constexpr CellText FrequencyScale[] = {
    {19, 3, "1O"},    {19, 21, "1OO"},  {19, 40, "1k"},    {19, 59, "1Ok"},
    {19, 77, "1OOk"}, {19, 72, "f/Hz"}, {19, 69, "─\x1A"},
};

// Scale for RC and RL, where 90 degrees reach the frame's edge.
constexpr CellText QuarterTurnScale[] = {
    {21, 1, "90"}, {22, 1, " +"}, {23, 1, "45"}, {24, 2, "Φ"},
    {25, 1, " 0"}, {27, 1, "45"}, {28, 1, " -"}, {29, 1, "90"},
};

// Scale for LC, placed by pixel: 180 degrees fill the height that 90 take for the other kinds.
constexpr PixelText HalfTurnScale[] = {
    {316, 1, "180°"}, {334, 8, "Φ"}, {352, 1, "90°"}, {370, 8, "+"},
    {388, 6, "0°"},   {406, 8, "-"}, {426, 1, "90°"}, {460, 1, "180°"},
};

// The last two rows go without a line end, so that nothing can push the page.
template <std::size_t N>
void printAll(platform::Page& page, const CellText (&texts)[N]) {
    for (const CellText& t : texts) {
        const auto end = t.row >= 28 ? graphics::LineEnd::No : graphics::LineEnd::Yes;
        page.printAt(t.row, t.column, t.text, end);
    }
}

// The 40 dotted verticals: n = 1..10 in each of the four decades, so the decade boundaries come
// twice.
void drawDecadeLines(platform::Page& page, double top, double bottom) {
    // Here v is the frequency divided by 10 Hz, so v = 1 falls on the left edge and the last line,
    // v = 10000, on x = 618.7.
    float decade = 1.0F;
    for (int k = 0; k < 4; ++k) {
        for (int n = 1; n <= 10; ++n) {
            const float v = static_cast<float>(n) * decade;
            const float x = 20.0F + 65.0F * std::log(v);
            page.line(x, top, x, bottom, std::nullopt, Dotted);
        }
        decade *= 10.0F;
    }
}

} // namespace

// Needs f above zero for the logarithm. 1000 Hz gives 20 + 65 * ln 100, about 319.3.
float frequencyToX(float f) {
    return 20.0F + 65.0F * std::log(f / 10.0F);
}

float amplitudeToY(float amplitudePx) {
    return 280.0F - amplitudePx;
}

// 14 V is 245 px, hence y = 35, the topmost grid line.
float voltsToY(float volts) {
    return amplitudeToY(17.5F * volts);
}

// Positive angles go up. 90 degrees at 12 px a step and 180 degrees at 6 px both rise 72 px, to y
// = 319, the top of the frame.
float phaseToY(state::FilterKind kind, float degrees) {
    const float pixelsPerStep = state::isLcKind(kind) ? 6.0F : 12.0F;
    return 391.0F - pixelsPerStep * degrees / 15.0F;
}

bool cutoffInLeftHalf(float fg) {
    return fg <= 1000.0F;
}

void drawBodeFrame(state::Program& p, const state::FilterCase& c) {
    platform::Page& page = p.page;
    page.clearScreen();
    page.setColour(p.colour(ResultFrame), p.colour(ResultBackground));

    page.box(Left, 18, Right, 280);
    // One line per 2 V (35 px), the last on the frame's bottom edge.
    for (int y = 35; y <= 280; y += 35) {
        page.line(Left, y, Right, y, std::nullopt, Dotted);
    }
    printAll(page, AmplitudeScale);
    drawDecadeLines(page, 18, 280);
    printAll(page, FrequencyScale);

    page.box(Left, 319, Right, 463);
    page.line(Left, 391, Right, 391);
    // 12 px is 15 degrees for RC and RL but 30 for LC, so one grid serves both scales; its middle
    // line falls on the solid zero line.
    for (int y = 331; y <= 451; y += 12) {
        page.line(Left, y, Right, y, std::nullopt, Dotted);
    }
    drawDecadeLines(page, 320, 463);

    const double captionX = cutoffInLeftHalf(c.fg) ? 465 : 25;
    page.drawText(442, captionX, p.colour(PhaseScaleText), 32, 1, "Φ=Phasenverschiebung U2/U1");

    if (state::isLcKind(c.kind)) {
        for (const PixelText& t : HalfTurnScale) {
            page.drawText(t.y, t.x, p.colour(PhaseScaleText), 32, 1, t.text);
        }
    } else {
        printAll(page, QuarterTurnScale);
    }
}

} // namespace results
