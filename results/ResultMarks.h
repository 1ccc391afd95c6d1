#pragma once

#include <string>

#include "filters/FilterValues.h"
#include "results/SchematicPlacement.h"
#include "shell/Program.h"

namespace results {

// The schematic inside the amplitude diagram, in the half away from the fg mark, and the x range
// of the panel cleared behind it (y 176 to 278).
struct ResultPlacement {
    SchematicPlacement placement;
    float panelLeft = 0;
    float panelRight = 0;
};
ResultPlacement resultPlacement(int kind, float fg);

// Row 1 of the result screen: the filter's name and values as the dialog left their texts.
int summaryColumn(int kind);
std::string summaryLine(int kind, const filters::ValueTexts& texts, float U1);

// The label cells of the marks, kept on the page: a column in [1, 67], where a label of up to six
// digits ends inside its row, a row in [1, 29] so the Ug label's line end cannot push the page.
int markLabelColumn(float markX);
int ugLabelRow(float ugPx);

// Places and draws the schematic with its panel and prints the summary line (colour slot 25).
void drawResultSummary(shell::Program& p, int kind);

// The fg mark and label, the Ug line and label (writes Ug), and for LC the fr mark, its label
// and the version text.
void drawResultMarks(shell::Program& p, int kind);

} // namespace results
