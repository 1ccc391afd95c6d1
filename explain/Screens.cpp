/*
 * Holds the six explanation panels as constant data, with their German text, DRAW strings, colour
 * slots and positions, and hands one out by filter kind. The drawing code walks a screen in a
 * fixed order: panel, badge, texts, phasor diagram and its labels, sketch, axis labels, formulas,
 * separator. Coordinates are absolute page pixels, y before x in a text line but x before y in
 * marks, leader lines and DRAW moves. Diagram labels fit only the pen start that stands beside
 * them in the table, so the two must be moved together.
 */
#include "explain/Screens.h"

#include <array>
#include <cstddef>

#include "state/ColourSlots.h"

namespace explain {
namespace {

namespace slot = state::slot;
using state::FilterKind;

// The font number of running sentences. The gap left for "1/√2" in the RC low-pass text depends on
// this font's character width, so another font would move the gap away from the fraction.
constexpr int Prose = 35;
// The font number of formulas and most labels. The frequency row under the sketch is drawn with
// its own literal 32, so a change here does not reach it.
constexpr int Formula = 32;

// The phasor triangle at the cut-off frequency: U1 as the base, the two partial voltages as
// its legs, below U1 for the low-passes and above it for the high-passes.
constexpr std::string_view LowPassTriangle =
    "TA0L80F40E40TA195NR8TA165NR8TA240NR8TA210NR8TA0BG40TA150NR8TA120NR8TA0";
// From 360,440 the pen goes left 80, up right 40 and down right 40, back to its start. There the
// short strokes at 195 and 165 degrees form U1's arrowhead and those at 145 and 125 the right
// leg's; BH40 then moves blind to the apex for the left leg's head. Each leg measures 40 * √2,
// about 56.6, which is 1/√2 of the base of 80, as the cut-off frequency requires.
constexpr std::string_view HighPassTriangle =
    "TA0L80E40F40TA195NR8TA165NR8TA145NR8TA125NR8TA0BH40TA240NR8TA210NR8TA0";
// Rv to the right, XL up and Xc down from its tip: the three resistances at resonance.
constexpr std::string_view Reactances =
    "TA0NL40TA195NR8TA165NR8TA0U20TA255NR8TA285NR8TA0BD20D20TA105NR8TA75NR8TA0";

// One string for the whole axis, printed from x 365. Only the spaces place the decade numbers near
// the grid lines at x 428, 487 and 546, so they must not be trimmed or evened out.
constexpr std::string_view FirstOrderFrequencies =
    "10         100          1k        10k  → f 100kHz";
// Here "100" stands one column further right than in the row above; the other entries keep their
// columns.
constexpr std::string_view LcFrequencies = "10          100         1k        10k  → f 100kHz";

// The mark runs down to y 420 or 422 and the frequency row is printed at y 415, so they share some
// pixels. The order of these steps decides which is drawn over the other.
constexpr SketchStep CurvesMarkText[] = {SketchStep::Curves, SketchStep::Mark,
                                         SketchStep::FrequencyText};
// The RL high-pass order: the mark comes last and is drawn over the frequency row.
constexpr SketchStep CurvesTextMark[] = {SketchStep::Curves, SketchStep::FrequencyText,
                                         SketchStep::Mark};
// The LC order. The curve labels follow the curves because their leader lines end at them, and a
// line drawn earlier could be painted over.
constexpr SketchStep TextCurvesLabelsMark[] = {SketchStep::FrequencyText, SketchStep::Curves,
                                               SketchStep::CurveLabels, SketchStep::Mark};

// Right of the sketch frame, which ends at x 605. The range is ±90° because an RC or RL phase is
// the arctangent of a single ratio. withPhaseLabels copies exactly four entries from here.
constexpr TextLine FirstOrderPhaseLabels[] = {
    {346, 607, slot::ExplainCurves, Formula, "+90°"},
    {360, 615, slot::ExplainCurves, Formula, "Φ"},
    {377, 615, slot::ExplainCurves, Formula, "0°"},
    {407, 607, slot::ExplainCurves, Formula, "-90°"},
};

// --- F1, RC low-pass ---

constexpr TextLine RcLowPassTexts[] = {
    {348, 25, slot::MainText, Prose, "Der RC-Tiefpass ist ein frequenzabhängiger Spannungs-    "},
    {360, 25, slot::MainText, Prose, "teiler.  Xc wird mit zunehmender Frequenz kleiner, somit"},
    {372, 25, slot::MainText, Prose, "auch die Ausgangsspannung U2 = Uc.                      "},
    {384, 5, slot::MainText, Prose, "U2 und Phasenverschiebung Φ folgen den Formeln:"},
    {400, 15, slot::SecondaryText, Formula, "U2 = Uc = U1∙Xc/Z  "},
    {400, 150, slot::SecondaryText, Formula, "und    tan Φ = -R/Xc"},
    {414, 5, slot::MainText, Prose, "Die Amplituden und die Phasen lassen sich aus"},
    {426, 5, slot::MainText, Prose, "dem Zeigerbild ableiten. Dargestellt ist es für die"},
    {438, 5, slot::MainText, Prose, "Grenzfrequenz fg, bei der die Ausgangsspannung"},
    {450, 5, slot::MainText, Prose, "U2 noch         der Eingangsspannung U1 beträgt."},
    {452, 57, slot::ExplainLabels, Formula, "1/√2"}, // in the gap of the line above
    {438, 335, slot::MainText, Formula, "Φ=Phasenwinkel"},
    {448, 335, slot::MainText, Formula, "zwischen U2/U1"},
};

// Placed around the triangle that starts at 355,415 and has its corners at 275,415 and 315,455.
// The left leg is the output Uc, and -Φ sits inside the left corner, between U1 and Uc; the leg
// falls at 45 degrees, matching Φg.
constexpr TextLine RcLowPassDiagramLabels[] = {
    {401, 335, slot::Formulas, Prose, "U1"},
    {423, 350, slot::Formulas, Prose, "UR"},
    {447, 290, slot::Formulas, Prose, "Uc"},
    {420, 290, slot::SecondaryText, Formula, "-Φ"},
};

// Left of the sketch frame, whose edge is x 369: "1" stands by its top at y 350 and "0" by its
// bottom at y 410, so the scale is the output relative to U1.
constexpr TextLine RcLowPassAxisLabels[] = {
    {360, 361, slot::Formulas, Formula, "↑"},
    {370, 354, slot::Formulas, Prose, "Uc"},
    {348, 362, slot::Formulas, Formula, "1"},
    {407, 361, slot::Formulas, Formula, "0"},
};

// At fg the resistor and Xc are equal, so tan Φ = -R/Xc = -1 and Φ = -45°. Z is then √2 times R,
// which gives the U1/√2 of the last line.
constexpr TextLine RcLowPassFormulas[] = {
    {430, 448, slot::SecondaryText, Formula, "fg = 1/(2∙π∙R∙C)"},
    {440, 446, slot::ExplainCurves, Formula, "Φg = -45°"},
    {450, 446, slot::MainText, Formula, "Ug = U1/√2"},
};

// --- F2, RC high-pass ---

constexpr TextLine RcHighPassTexts[] = {
    {348, 25, slot::MainText, Prose, "Der RC-Hochpass ist ein frequenzabhängiger Spannungs-    "},
    {360, 25, slot::MainText, Prose, "teiler.  Xc wird mit zunehmender Frequenz kleiner, somit"},
    {372, 25, slot::MainText, Prose, "wird die Ausgangsspannung U2 = UR größer.               "},
    {384, 5, slot::MainText, Prose, "U2 und Phasenverschiebung Φ folgen den Formeln:"},
    {400, 45, slot::SecondaryText, Formula, "       U2 = UR = U1∙R/Z  "},
    {412, 45, slot::SecondaryText, Formula, "    tan Φ = Xc/R          "},
    {424, 5, slot::MainText, Prose, "Die Amplituden und die Phasen lassen sich aus"},
    {436, 5, slot::MainText, Prose, "dem Zeigerbild ableiten. Dargestellt ist es für"},
    {448, 5, slot::MainText, Prose, "die Grenzfrequenz fg."},
    {451, 140, slot::MainText, Formula, "Φ=Phasenwinkel U2/U1"},
};

// The triangle lies above its base here, with corners at 280,440, 320,400 and 360,440. U1 is
// therefore written below the base, the output UR beside the rising left leg, and the angle is
// positive.
constexpr TextLine RcHighPassDiagramLabels[] = {
    {446, 350, slot::Formulas, Prose, "U1"},
    {395, 295, slot::Formulas, Prose, "UR"},
    {422, 360, slot::Formulas, Prose, "Uc"},
    {429, 294, slot::SecondaryText, Formula, "+Φ"},
};

// The same places as on the low-pass screen, but in the KeyHints slot instead of Formulas, so the
// two sets cannot be merged without recolouring one.
constexpr TextLine RcHighPassAxisLabels[] = {
    {360, 361, slot::KeyHints, Formula, "↑"},
    {370, 354, slot::KeyHints, Prose, "UR"},
    {348, 362, slot::KeyHints, Formula, "1"},
    {407, 361, slot::KeyHints, Formula, "0"},
};

// tan Φ is Xc/R for the high-pass; with both equal at fg it is +1, hence +45°. The cut-off formula
// is the low-pass one, since it depends only on R and C.
constexpr TextLine RcHighPassFormulas[] = {
    {430, 448, slot::SecondaryText, Formula, "fg = 1/(2∙π∙R∙C)"},
    {440, 446, slot::ExplainCurves, Formula, "Φg = +45°"},
    {450, 446, slot::MainText, Formula, "Ug = U1/√2"},
};

// --- F3, RL low-pass ---

constexpr TextLine RlLowPassTexts[] = {
    {348, 25, slot::MainText, Prose, "Der RL-Tiefpass ist ein frequenzabhängiger Spannungs-    "},
    {360, 25, slot::MainText, Prose, "teiler.  XL wird mit zunehmender Frequenz größer , somit"},
    {372, 25, slot::MainText, Prose, "wird die Ausgangsspannung U2 = UR kleiner.              "},
    {384, 5, slot::MainText, Prose, "U2 und Phasenverschiebung Φ folgen den Formeln:"},
    {400, 45, slot::SecondaryText, Formula, "       U2 = UR = U1∙R/Z  "},
    {412, 45, slot::SecondaryText, Formula, "    tan Φ = -XL/R         "},
    {424, 5, slot::MainText, Prose, "Die Amplituden und die Phasen lassen sich aus"},
    {436, 5, slot::MainText, Prose, "dem Zeigerbild ableiten. Dargestellt ist es für"},
    {448, 5, slot::MainText, Prose, "die Grenzfrequenz fg."},
    {451, 140, slot::MainText, Formula, "Φ=Phasenwinkel U2/U1"},
};

// This triangle starts at 350,415, 5 pixels left of the RC low-pass one, and the labels move left
// by the same 5. The output on the left leg is UR here and UL takes the right leg.
constexpr TextLine RlLowPassDiagramLabels[] = {
    {399, 330, slot::Formulas, Prose, "U1"},
    {423, 345, slot::Formulas, Prose, "UL"},
    {447, 285, slot::Formulas, Prose, "UR"},
    {420, 285, slot::SecondaryText, Formula, "-Φ"},
};

// Differs from the RC low-pass set only in the name of the output, which is taken across the
// resistor.
constexpr TextLine RlLowPassAxisLabels[] = {
    {360, 361, slot::Formulas, Formula, "↑"},
    {370, 354, slot::Formulas, Prose, "UR"},
    {348, 362, slot::Formulas, Formula, "1"},
    {407, 361, slot::Formulas, Formula, "0"},
};

// Here fg is where XL has grown to R: 2∙π∙fg∙L = R gives the first line, and tan Φ = -XL/R = -1
// gives the second.
constexpr TextLine RlLowPassFormulas[] = {
    {430, 448, slot::SecondaryText, Formula, "fg = R/(2∙π∙L)"},
    {440, 446, slot::ExplainCurves, Formula, "Φg = -45°"},
    {450, 446, slot::MainText, Formula, "Ug = U1/√2"},
};

// --- F4, RL high-pass ---

constexpr TextLine RlHighPassTexts[] = {
    {348, 25, slot::MainText, Prose, "Der RL-Hochpass ist ein frequenzabhängiger Spannungs-    "},
    {360, 25, slot::MainText, Prose, "teiler.  XL wird mit zunehmender Frequenz größer , somit"},
    {372, 25, slot::MainText, Prose, "auch die Ausgangsspannung U2 = UL .                     "},
    {384, 5, slot::MainText, Prose, "U2 und Phasenverschiebung Φ folgen den Formeln:"},
    {400, 45, slot::SecondaryText, Formula, "       U2 = UL = U1∙XL/Z "},
    {412, 45, slot::SecondaryText, Formula, "    tan Φ = R/XL          "},
    {424, 5, slot::MainText, Prose, "Die Amplituden und die Phasen lassen sich aus"},
    {436, 5, slot::MainText, Prose, "dem Zeigerbild ableiten. Dargestellt ist es für"},
    {448, 5, slot::MainText, Prose, "die Grenzfrequenz fg."},
    {451, 140, slot::MainText, Formula, "Φ=Phasenwinkel U2/U1"},
};

// The pen starts at 360,440 as for the RC high-pass, so the coordinates are the same and only the
// names of the two legs change: the output UL is on the left, UR on the right.
constexpr TextLine RlHighPassDiagramLabels[] = {
    {446, 350, slot::Formulas, Prose, "U1"},
    {395, 295, slot::Formulas, Prose, "UL"},
    {422, 360, slot::Formulas, Prose, "UR"},
    {429, 294, slot::SecondaryText, Formula, "+Φ"},
};

// The RC high-pass set with UL as the output's name, again in the KeyHints slot.
constexpr TextLine RlHighPassAxisLabels[] = {
    {360, 361, slot::KeyHints, Formula, "↑"},
    {370, 354, slot::KeyHints, Prose, "UL"},
    {348, 362, slot::KeyHints, Formula, "1"},
    {407, 361, slot::KeyHints, Formula, "0"},
};

// tan Φ = R/XL is +1 at fg, so the angle is the RL low-pass one with its sign reversed.
constexpr TextLine RlHighPassFormulas[] = {
    {430, 448, slot::SecondaryText, Formula, "fg = R/(2∙π∙L)"},
    {440, 446, slot::ExplainCurves, Formula, "Φg = +45°"},
    {450, 446, slot::MainText, Formula, "Ug = U1/√2"},
};

// --- F5 and F6, LC low- and high-pass ---

constexpr TextLine LcLowPassTexts[] = {
    {348, 25, slot::MainText, Prose, "Der LC-Tiefpass ist ein stark bedämpfter Reihenschwing-"},
    {360, 25, slot::MainText, Prose, "kreis mit Ausgang an C. Der Resonanzhöcker verschwin-"},
    {372, 5, slot::MainText, Prose, "det ganz, wenn Rv nach folgender Formel dimensioniert wird:"},
    {388, 45, slot::SecondaryText, Formula, "   Rv=√2∙XL  oder  Rv=√2∙Xc"},
    {385, 235, slot::MainText, Prose, "berechnet bei fres."},
    {400, 5, slot::MainText, Prose,
     "Ist Rv kleiner als dieser Wert, so erscheint in der Durchlass-"},
    {412, 5, slot::MainText, Prose, "kurve der Resonanzhöcker. Ist Rv größer als der berechnete"},
    {424, 5, slot::MainText, Prose,
     "Wert, so nähert sich die Durchlasskurve der eines RC-Gliedes."},
    {436, 5, slot::MainText, Prose,
     "Bei richtiger Dimensionierung des Rv ist die Flankensteilheit"},
    {448, 5, slot::MainText, Prose, "viel größer als die eines RC-Gliedes oder RL-Gliedes."},
};

// Only the first two lines name the filter and its output across L. The other eight are taken from
// the low-pass text by index, so a line inserted, removed or reordered there must be followed
// here, or this screen repeats or loses a sentence.
constexpr TextLine LcHighPassTexts[] = {
    {348, 25, slot::MainText, Prose, "Der LC-Hochpass ist ein stark bedämpfter Reihenschwing-"},
    {360, 25, slot::MainText, Prose, "kreis mit Ausgang an L. Der Resonanzhöcker verschwin-"},
    LcLowPassTexts[2],
    LcLowPassTexts[3],
    LcLowPassTexts[4],
    LcLowPassTexts[5],
    LcLowPassTexts[6],
    LcLowPassTexts[7],
    LcLowPassTexts[8],
    LcLowPassTexts[9],
};

// "XL=1" stands a line below the tip of its arrow: at the tip it would run into the "100" of the
// frequency axis ("XL=1100"); there it reads on with "bei" and "fres" below it.
constexpr TextLine ReactanceLabels[] = {
    {422, 399, slot::Phasors, Formula, "XL=1"}, {442, 358, slot::Phasors, Formula, "Rv=√2"},
    {452, 399, slot::Phasors, Formula, "Xc=1"}, {430, 400, slot::Phasors, Formula, "bei"},
    {440, 400, slot::Phasors, Formula, "fres"},
};

// After each text come the start and end of its leader line as x1, y1, x2, y2. The line starts 3
// or 4 pixels below the text's y and ends at the curve meant: "Rv zu klein" at 362,495 gets a line
// from 492,366 to 475,372. It is drawn without a colour argument, so only the text follows the
// slot given here.
constexpr CurveLabel LcLowPassCurveLabels[] = {
    {{362, 495, slot::MainText, Formula, "Rv zu klein"}, 492, 366, 475, 372},
    {{380, 495, slot::MainText, Formula, "Rv richtig"}, 492, 383, 471, 377},
    {{368, 380, slot::MainText, Formula, "Rv zu groß"}, 445, 371, 454, 371},
};

// The high-pass curves rise towards the right, so the first two labels stand on the left with
// their lines running right, and "Rv zu groß" stands on the right.
constexpr CurveLabel LcHighPassCurveLabels[] = {
    {{362, 380, slot::MainText, Formula, "Rv zu klein"}, 444, 366, 464, 372},
    {{380, 387, slot::MainText, Formula, "Rv richtig"}, 444, 383, 467, 377},
    {{385, 485, slot::MainText, Formula, "Rv zu groß"}, 482, 388, 475, 377},
};

// The LC phase spans 180 degrees, from 0° down to -180° here and from +180° down to 0° for the
// high-pass, so this set brings its own phase labels instead of passing through withPhaseLabels.
// The high-pass set picks entries from it by index, so their order matters.
constexpr TextLine LcLowPassAxisLabels[] = {
    {360, 361, slot::Formulas, Formula, "1"},
    {370, 354, slot::Formulas, Prose, "Uc"},
    {349, 360, slot::Formulas, Formula, "↑"},
    {407, 360, slot::Formulas, Formula, "0"},
    {346, 607, slot::ExplainCurves, Formula, "+180°"},
    {360, 615, slot::ExplainCurves, Formula, "Φ"},
    {377, 615, slot::ExplainCurves, Formula, "0°"},
    {407, 607, slot::ExplainCurves, Formula, "-180°"},
};

// Replaces entry 1, the output's name, and reuses the other seven.
constexpr TextLine LcHighPassAxisLabels[] = {
    LcLowPassAxisLabels[0], {370, 354, slot::Formulas, Prose, "UL"},
    LcLowPassAxisLabels[2], LcLowPassAxisLabels[3],
    LcLowPassAxisLabels[4], LcLowPassAxisLabels[5],
    LcLowPassAxisLabels[6], LcLowPassAxisLabels[7],
};

// At fres XL and Xc cancel and the current is U1/Rv. With Rv = √2∙XL the voltage across C is then
// U1/√2, which is why fr and fg coincide for the correctly damped filter. The angle is -90°
// because the current is in phase with U1 there and the voltage across C lags it by a quarter
// turn.
constexpr TextLine LcLowPassFormulas[] = {
    {426, 440, slot::SecondaryText, Formula, "fr=fg=1/(2∙π∙√(L∙C))"},
    {436, 446, slot::ExplainCurves, Formula, "Φg = -90° bei fres"},
    {446, 446, slot::MainText, Formula, "Ug = U1/√2"},
};

// Only the angle changes: the voltage across L leads the current by a quarter turn. Resonance and
// level are shared with the low-pass through indices 0 and 2.
constexpr TextLine LcHighPassFormulas[] = {
    LcLowPassFormulas[0],
    {436, 446, slot::ExplainCurves, Formula, "Φg = +90° bei fres"},
    LcLowPassFormulas[2],
};

// The axis labels of the RC and RL screens: the amplitude's four, then the phase's four.
template <std::size_t N>
constexpr std::array<TextLine, N + 4> withPhaseLabels(const TextLine (&amplitude)[N]) {
    // N comes from the array passed in, so four amplitude labels give an array of eight.
    std::array<TextLine, N + 4> all{};
    for (std::size_t i = 0; i < N; ++i) {
        all[i] = amplitude[i];
    }
    // The 4 must agree with the return type and with the size of FirstOrderPhaseLabels; a fifth
    // phase label would be left out without any error.
    for (std::size_t i = 0; i < 4; ++i) {
        all[N + i] = FirstOrderPhaseLabels[i];
    }
    return all;
}

// Named constants rather than calls inside the table, so that the joined arrays last as long as
// the screens that refer to them.
constexpr auto RcLowPassAxis = withPhaseLabels(RcLowPassAxisLabels);
constexpr auto RcHighPassAxis = withPhaseLabels(RcHighPassAxisLabels);
constexpr auto RlLowPassAxis = withPhaseLabels(RlLowPassAxisLabels);
constexpr auto RlHighPassAxis = withPhaseLabels(RlHighPassAxisLabels);

// With false the line gets its colour as an argument and the page's foreground stays as it was;
// with true the foreground is set first and the line is drawn in it.
constexpr Separator InMainText{slot::MainText, false};

// The badge's square at the panel's upper left, filled from its corner; the loops of 4 and 6
// take a fill of their own.
constexpr ui::NumberBadge badgeBox(std::string_view digit) {
    // One fill point at 2,352, just inside the square's left edge. The second point stays empty
    // and the closing 1 says that only the first counts.
    return {digit, 23, 2, {1, 349}, {21, 369}, {{{2, 352}, {}}}, 1};
}
constexpr ui::NumberBadge badgeBox(std::string_view digit, ui::PagePoint counter) {
    // The counter point must lie inside the digit's closed loop, which a fill from the corner
    // cannot enter because it stops at the strokes. The callers give 10,358 for "4" and 12,362 for
    // "6".
    return {digit, 23, 2, {1, 349}, {21, 369}, {{{2, 352}, counter}}, 2};
}

// Ordered by menu number, since explanationScreen finds an entry by position alone and does not
// compare its kind field. The panel slots at start and end can differ, as for F3, F4 and F5.
// highlightX2 is the right edge of the box behind the filter's name and must follow the width of
// that name in the first text line. The mark's x follows the sketch's grid of 59 pixels a decade
// from 10 Hz at x 369: 467 is 98 pixels in, about 1.66 decades, or roughly 460 Hz.
constexpr std::array<Screen, 6> Screens = {{
    // F1
    {.kind = FilterKind::RcLowPass,
     .panelSlotAtStart = slot::Background,
     .panelSlotAtEnd = slot::Background,
     .badge = {badgeBox("1"), slot::ExplainNumberBox, slot::ExplainNumberBox,
               slot::ExplainNumberBox},
     .highlightX2 = 118,
     .foregroundSlot = slot::Wires,
     .texts = RcLowPassTexts,
     .diagram = {slot::Formulas, "BM355,415", LowPassTriangle, RcLowPassDiagramLabels},
     .sketchFillSlot = slot::Background,
     .sketchOutlineSlot = slot::MainText,
     .sketchPhaseSlot = slot::ExplainCurves,
     .sketchOrder = CurvesMarkText,
     .mark = {467, 422, slot::SecondaryText},
     .frequencyText = FirstOrderFrequencies,
     .curveLabels = {},
     .axisLabels = RcLowPassAxis,
     .formulas = RcLowPassFormulas,
     .separator = InMainText},
    // F2
    {.kind = FilterKind::RcHighPass,
     .panelSlotAtStart = slot::Background,
     .panelSlotAtEnd = slot::Background,
     .badge = {badgeBox("2"), slot::ExplainNumberBox, slot::ExplainNumberBox,
               slot::ExplainNumberBox},
     .highlightX2 = 125,
     .foregroundSlot = slot::Wires,
     .texts = RcHighPassTexts,
     .diagram = {slot::Formulas, "BM360,440", HighPassTriangle, RcHighPassDiagramLabels},
     .sketchFillSlot = slot::Background,
     .sketchOutlineSlot = slot::MainText,
     .sketchPhaseSlot = slot::ExplainCurves,
     .sketchOrder = CurvesMarkText,
     .mark = {468, 422, slot::SecondaryText},
     .frequencyText = FirstOrderFrequencies,
     .curveLabels = {},
     .axisLabels = RcHighPassAxis,
     .formulas = RcHighPassFormulas,
     .separator = InMainText},
    // F3
    {.kind = FilterKind::RlLowPass,
     .panelSlotAtStart = slot::ResultBackground,
     .panelSlotAtEnd = slot::Background,
     .badge = {badgeBox("3"), slot::NumberBoxOutline, slot::NumberBoxOutline,
               slot::NumberBoxOutline},
     .highlightX2 = 116,
     .foregroundSlot = slot::Wires,
     .texts = RlLowPassTexts,
     .diagram = {slot::Formulas, "BM350,415", LowPassTriangle, RlLowPassDiagramLabels},
     .sketchFillSlot = slot::Background,
     .sketchOutlineSlot = slot::MainText,
     .sketchPhaseSlot = slot::PhaseCurve,
     .sketchOrder = CurvesMarkText,
     .mark = {467, 422, slot::ResonanceMark},
     .frequencyText = FirstOrderFrequencies,
     .curveLabels = {},
     .axisLabels = RlLowPassAxis,
     .formulas = RlLowPassFormulas,
     .separator = {slot::MainText, true}},
    // F4
    {.kind = FilterKind::RlHighPass,
     .panelSlotAtStart = slot::Background,
     .panelSlotAtEnd = slot::ResultBackground,
     .badge = {badgeBox("4", {10, 358}), slot::ExplainNumberBox, slot::NumberBoxOutline,
               slot::NumberBoxOutline},
     .highlightX2 = 124,
     .foregroundSlot = slot::Wires,
     .texts = RlHighPassTexts,
     .diagram = {slot::Formulas, "BM360,440", HighPassTriangle, RlHighPassDiagramLabels},
     .sketchFillSlot = slot::ResultBackground,
     .sketchOutlineSlot = slot::Wires,
     .sketchPhaseSlot = slot::ExplainCurves,
     .sketchOrder = CurvesTextMark,
     .mark = {468, 422, slot::SecondaryText},
     .frequencyText = FirstOrderFrequencies,
     .curveLabels = {},
     .axisLabels = RlHighPassAxis,
     .formulas = RlHighPassFormulas,
     .separator = {slot::Wires, true}},
    // F5
    {.kind = FilterKind::LcLowPass,
     .panelSlotAtStart = slot::ResultBackground,
     .panelSlotAtEnd = slot::Background,
     .badge = {badgeBox("5"), slot::NumberBoxOutline, slot::ExplainNumberBox,
               slot::NumberBoxOutline},
     .highlightX2 = 116,
     .foregroundSlot = slot::Wires,
     .texts = LcLowPassTexts,
     .diagram = {slot::ExplainPhasor, "BM395,438", Reactances, ReactanceLabels},
     .sketchFillSlot = slot::Background,
     .sketchOutlineSlot = slot::MainText,
     .sketchPhaseSlot = slot::ExplainCurves,
     .sketchOrder = TextCurvesLabelsMark,
     .mark = {469, 420, slot::ResonanceMark},
     .frequencyText = LcFrequencies,
     .curveLabels = LcLowPassCurveLabels,
     .axisLabels = LcLowPassAxisLabels,
     .formulas = LcLowPassFormulas,
     .separator = InMainText},
    // F6
    {.kind = FilterKind::LcHighPass,
     .panelSlotAtStart = slot::Background,
     .panelSlotAtEnd = slot::Background,
     .badge = {badgeBox("6", {12, 362}), slot::NumberBoxOutline, slot::ExplainNumberBox,
               slot::ExplainNumberBox},
     .highlightX2 = 124,
     .foregroundSlot = slot::MainText,
     .texts = LcHighPassTexts,
     .diagram = {slot::Phasors, "BM395,438", Reactances, ReactanceLabels},
     .sketchFillSlot = slot::Background,
     .sketchOutlineSlot = slot::MainText,
     .sketchPhaseSlot = slot::ExplainCurves,
     .sketchOrder = TextCurvesLabelsMark,
     .mark = {468, 420, slot::SecondaryText},
     .frequencyText = LcFrequencies,
     .curveLabels = LcHighPassCurveLabels,
     .axisLabels = LcHighPassAxisLabels,
     .formulas = LcHighPassFormulas,
     .separator = InMainText},
}};

} // namespace

// Returns a reference into the constant table, so it stays valid for the whole run and a caller
// can redraw from it as often as needed.
const Screen& explanationScreen(state::FilterKind kind) {
    // Menu numbers start at 1 and the table at 0: the RL low-pass, number 3, is entry 2. A value
    // outside 1 to 6 makes at throw std::out_of_range, including 0, whose -1 becomes a huge
    // unsigned index.
    return Screens.at(static_cast<std::size_t>(state::menuNumber(kind) - 1));
}

} // namespace explain
