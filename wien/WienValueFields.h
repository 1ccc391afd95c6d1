#pragma once

#include <string_view>

#include "state/Program.h"

namespace wien {

// The places on the Wien screen that show a value: the four component texts in the schematic's
// table, Uges at the schematic's input and U2 at fo at its output.
enum class WienField { R1, C1, R2, C2, Uges, U2AtFo };

// Fills the six field areas with colour slot 5, in the order R1, R2, C1, C2, Uges, U2 at fo.
void clearWienValueFields(state::Program& p);
// Writes a text at the field's position in its font, mode and colour; clears nothing.
void writeWienField(state::Program& p, WienField field, std::string_view text);
// The R1, C1, R2, C2 and Uges texts of the current values into their (cleared) fields.
void drawWienValueFields(state::Program& p);

} // namespace wien
