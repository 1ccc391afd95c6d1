#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "shell/Program.h"

// Pieces the RC and RL dialogs share; the LC dialog has a layout of its own.
namespace filters::steps {

// Title at row 10, column 33 and the value table at column 2 of rows 11, 13, 14, 15 and 17.
struct ValueTable {
    std::string_view title;
    std::array<std::string_view, 5> rows;
};
void writeValueTable(shell::Program& p, const ValueTable& table);

// Lines on consecutive rows from (firstRow, column) on.
void writeRows(shell::Program& p, int firstRow, int column,
               std::initializer_list<std::string_view> lines);

// The help panel once the mode is chosen: how to type a value.
void writeEntryHelp(shell::Program& p);

// Three lines of a formula in font 32 at x = 16.
using FormulaLines = std::array<std::string_view, 3>;
void drawFormula(shell::Program& p, int colour, std::array<int, 3> ys, const FormulaLines& lines);

// The DRAW colour of the root sign: slot 58.
void setRootSignColour(shell::Program& p);
// The root sign over "R² + Xc²" (or XL²): a short stroke down, the long one up, the bar.
void drawRootSign(shell::Program& p);

// A computed fg in kHz at row 15, column 9; its texts stay as typed.
void showComputedFrequency(shell::Program& p);

// The value of a solver, or the end of the dialog when the formula has none.
float valueOrAbandon(std::optional<float> value);

} // namespace filters::steps
