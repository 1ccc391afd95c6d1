/*
 * Writes the fixed texts, formula lines and root sign of a dialog and shows its computed
 * frequency. The functions are independent except for the root sign: its DRAW string names no
 * colour, so setRootSignColour has to run before drawRootSign. A missing solver result leaves
 * through valueOrAbandon as an exception.
 */
#include "filters/DialogSteps.h"

#include "filters/FilterValues.h"
#include "graphics/NumberFormat.h"
#include "shell/ColourSlots.h"

namespace filters::steps {

void writeValueTable(shell::Program& p, const ValueTable& table) {
    p.page.printAt(10, 33, table.title);
    // Entry i of the table goes to Rows[i]; rows 12 and 16 are left untouched.
    constexpr std::array<int, 5> Rows = {11, 13, 14, 15, 17};
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        p.page.printAt(Rows[i], 2, table.rows[i]);
    }
}

void writeRows(shell::Program& p, int firstRow, int column,
               std::initializer_list<std::string_view> lines) {
    int row = firstRow;
    for (std::string_view line : lines) {
        p.page.printAt(row++, column, line);
    }
}

// The two blank lines overwrite rows 26 and 27, so nothing printed there earlier stays below the
// help.
void writeEntryHelp(shell::Program& p) {
    writeRows(p, 23, 35,
              {"         Geben Sie nun Ihre Werte ein!      ",
               "         - zuerst den Zahlenwert, dann <─┘, ",
               "         - dann die Dimension,    dann <─┘  ",
               "                                            ",
               "                                            "});
}

void drawFormula(shell::Program& p, int colour, std::array<int, 3> ys, const FormulaLines& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        p.page.drawText(ys[i], 16, colour, 32, 1, lines[i]);
    }
}

void setRootSignColour(shell::Program& p) {
    p.draw.run(p.page, "C=", {static_cast<double>(p.colour(shell::slot::ConfirmQuestion))});
}

void drawRootSign(shell::Program& p) {
    p.draw.run(p.page, "BM100,404TA280R9TA70R16TA0R66");
}

void showComputedFrequency(shell::Program& p) {
    // 2500 Hz is shown as 2.500kHz.
    p.page.printAt(15, 9, graphics::formatUsing("###.###kHz", p.filter.fg / 1000.0F));
}

float valueOrAbandon(std::optional<float> value) {
    // Only a missing value abandons; a computed 0 is returned.
    if (!value) {
        throw Abandon{};
    }
    return *value;
}

} // namespace filters::steps
