#pragma once

#include <string>

#include "state/Program.h"

namespace ui {

// Line input at (row, col) with echo in the current foreground colour and an underscore cursor;
// "? " first when asked. Backspace/Left remove, Escape clears, Enter ends, at most 255
// characters. The text is cut at the first comma after leading blanks, or taken between double
// quotes. Afterwards the text cursor stands at the start of the next row.
std::string readLine(state::Program& p, int row, int col, bool questionMark);
// readLine, also telling how many columns from `col` on the echo of the typed line covered.
struct LineEntry {
    std::string text;
    int echoColumns = 0;
};
LineEntry readLineEntry(state::Program& p, int row, int col, bool questionMark);
// The same line input; leadingNumber of the line with every comma taken as a decimal point, so
// "7,5" gives 7.5 and an empty or non-numeric line 0.
float readNumber(state::Program& p, int row, int col, bool questionMark);
// The same line input for numbers typed the German way: every comma is taken as a decimal
// point, then the text is cut as readLine cuts it. "5,6" gives "5.6", "1,5u" gives "1.5u".
std::string readDecimalLine(state::Program& p, int row, int col, bool questionMark);

} // namespace ui
