#pragma once

#include <string>
#include <string_view>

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
// The same line input for a number typed as text: the comma is a decimal separator here, so the
// line is not cut there ("4,7" stays whole); leading blanks and quotes as for readLine.
std::string readNumberText(state::Program& p, int row, int col, bool questionMark);
// The same line input; numberValue of the line, so an empty or non-numeric line gives 0.
float readNumber(state::Program& p, int row, int col, bool questionMark);

// The value of a typed number text: its leading number, a comma read as the decimal point, as
// German users write it ("4,7" is 4.7).
float numberValue(std::string_view text);

} // namespace ui
