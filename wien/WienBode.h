#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "state/Program.h"

namespace wien {

// The Wien diagram's axes, in single precision. 10 Hz lies at x = 17 and 100 kHz at 615.7 (one
// decade is 65 ln 10 pixels); 0 Vss at y = 449 and 12 Vss at the frame's top edge y = 305;
// +90 degrees at y = 305, 0 at 377, -90 at 449.
inline float wienFrequencyToX(float f) {
    return 17.0F + 65.0F * std::log(f / 10.0F);
}
inline float wienAmplitudeToY(float U2) {
    return 449.0F - 12.0F * U2;
}
inline float wienPhaseToY(float phiU2) {
    return 377.0F - (12.0F * phiU2) / 15.0F;
}

// The scale texts (amplitude left, phase right, frequencies below), then drawWienBodeGrid.
// Drawn once when the section opens.
void drawWienBodeLabels(state::Program& p);
// Frame (17, 305)-(616, 449), solid zero line, dotted horizontal and vertical grid.
void drawWienBodeGrid(state::Program& p);
// Clears the plot area (17, 293)-(612, 451), the frame's inside right of it up to the right edge,
// and the six value fields; the frame's edges and the scale texts stay.
void clearWienPlot(state::Program& p);
// Both curves for the current values, 181 points in each of the four decades, amplitude point
// then phase point; then drawWienValueFields. Each response reads the values afresh, so a
// stepping key pressed during the pass changes the rest of it.
void plotWienCurves(state::Program& p);

// Where the fo mark goes for a whole-hertz fo. On the axis the line stands at fo and the text
// starts 12 pixels left of it; an fo off the axis (below 10 Hz, 0 Hz included, or above 100 kHz)
// gets no line, and its text stands at the left or right end of the plot area.
struct WienResonanceMark {
    std::optional<float> lineX; // the dashed line, only while fo lies on the axis (10 Hz-100 kHz)
    int textX = 0;              // "fo=" text, kept inside the area every pass clears
    std::string text;           // "fo= 1.59kHz", "fo=723Hz"
    int warningX = 17;          // "Uges kleiner wählen !" on the same row, clear of the fo text
};
WienResonanceMark wienResonanceMark(float fo);

// The fo line and text, U2 at fo in its field, and above 12 Vss the warning. True when U2 at fo
// is above 13 Vss: the section must end.
bool markWienResonance(state::Program& p);

} // namespace wien
