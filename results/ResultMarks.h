#pragma once

#include <optional>
#include <string>

#include "results/Schematic.h"
#include "state/FilterCase.h"
#include "state/Program.h"

namespace results {

// The schematic inside the amplitude diagram, in the half away from the fg mark, and the x range
// of the panel cleared behind it (y 176 to 278).
struct ResultPlacement {
    SchematicPlacement placement;
    float panelLeft = 0;
    float panelRight = 0;
};
ResultPlacement resultPlacement(state::FilterKind kind, float fg);

// Row 1 of the result screen: the filter's name and values as the dialog left their texts.
int summaryColumn(state::FilterKind kind);
std::string summaryLine(state::FilterKind kind, const state::ValueTexts& texts, float U1);

// An LC filter whose -3 dB frequency the scan found outside 10 Hz to 100 kHz gets no fg mark;
// row 30 says on which side it lies instead: at the left after the version text, or at the
// right where the label of a mark at 100 kHz would stand.
struct OutsideText {
    int column;
    const char* text;
};
std::optional<OutsideText> cutoffOutsideText(state::FilterKind kind, state::CutoffPlace place);

// The label cells of the marks, kept on the page: a column in [1, 67], where a label of up to six
// digits ends inside its row, a row in [1, 29] so the Ug label's line end cannot push the page.
int markLabelColumn(float markX);
int ugLabelRow(float ugPx);

// Places and draws the schematic with its panel and prints the summary line (colour slot 25).
void drawResultSummary(state::Program& p, const state::FilterCase& c);

// The fg mark and label (or the text that stands for them), the Ug line and label, and for LC
// the fr mark, its label and the version text.
void drawResultMarks(state::Program& p, const state::FilterCase& c);

} // namespace results
