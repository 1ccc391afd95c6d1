#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "state/Program.h"

namespace ui {

// Lines printed on the character grid, one a row from `firstRow`, all from `column`.
void printRows(state::Program& p, int firstRow, int column, std::span<const std::string_view> rows);
inline void printRows(state::Program& p, int firstRow, int column,
                      std::initializer_list<std::string_view> rows) {
    printRows(p, firstRow, column, std::span<const std::string_view>(rows.begin(), rows.size()));
}

} // namespace ui
