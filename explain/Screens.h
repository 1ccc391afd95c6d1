#pragma once

#include <span>
#include <string_view>

#include "state/FilterCase.h"
#include "ui/NumberBadge.h"

namespace explain {

// What differs between the six explanation screens; one frame draws them all.

// drawText(y, x, colour slot, font, mode 1, text).
struct TextLine {
    int y;
    int x;
    int colourSlot;
    int font;
    std::string_view text;
};

// The number of the function key in a box at the panel's upper left, on a slot-9 ground.
struct Badge {
    ui::NumberBadge box;
    int digitSlot;      // printed in this foreground colour
    int outlineSlot;    // the box around it
    int fillBorderSlot; // where the ground's fill stops: the digit's and the box's colour
};

// A phasor or reactance diagram in DRAW strings, and its labels.
struct Diagram {
    int colourSlot;
    std::string_view move;   // the blind move to where the arrows start
    std::string_view arrows; // ends with TA0, so the turn angle is 0 again afterwards
    std::span<const TextLine> labels;
};

// A label beside a sketch curve, with its leader line in the foreground colour.
struct CurveLabel {
    TextLine text;
    int x1, y1, x2, y2;
};

// The dotted line at the cut-off or resonance frequency.
struct FrequencyMark {
    int x;
    int bottomY;
    int colourSlot;
};

// The sketch's pieces, drawn in the order a screen lists them.
enum class SketchStep { Curves, Mark, FrequencyText, CurveLabels };

// The bottom bar's separator line at y = 463.
struct Separator {
    int colourSlot;
    bool throughForeground; // set as the foreground colour and drawn in it
};

struct Screen {
    state::FilterKind kind; // whose example circuit the sketch computes
    int panelSlotAtStart;
    int panelSlotAtEnd;
    Badge badge;
    int highlightX2; // right edge of the box behind the filter's name
    int foregroundSlot;
    std::span<const TextLine> texts;
    Diagram diagram;
    int sketchFillSlot;
    int sketchOutlineSlot;
    int sketchPhaseSlot; // RC and RL; the LC sketch has its own colours
    std::span<const SketchStep> sketchOrder;
    FrequencyMark mark;
    std::string_view frequencyText; // at (415, 365), slot 4, font 32
    std::span<const CurveLabel> curveLabels;
    std::span<const TextLine> axisLabels;
    std::span<const TextLine> formulas;
    Separator separator;
};

const Screen& explanationScreen(state::FilterKind kind);

} // namespace explain
