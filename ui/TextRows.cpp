/*
 * Prints each entry one row below the last at a fixed column; an empty span prints nothing.
 */
#include "ui/TextRows.h"

namespace ui {

void printRows(state::Program& p, int firstRow, int column,
               std::span<const std::string_view> rows) {
    int row = firstRow;
    for (const std::string_view line : rows) {
        p.page.printAt(row++, column, line);
    }
}

} // namespace ui
