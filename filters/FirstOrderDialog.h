#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "filters/ValueEntry.h"
#include "state/FilterCase.h"
#include "state/Program.h"

// The RC and RL dialogs take the same steps in the same order; a table says what they write.
namespace filters {

// Three lines of a formula in font 32 at x = 16.
using FormulaLines = std::array<std::string_view, 3>;

// A calculation mode: its key, the quantity it computes and the formula it shows for that.
struct Calculation {
    char key;
    state::Quantity computed;
    int formulaSlot;
    FormulaLines lines; // at y = 338, 348, 358
    // Nothing when the typed values would divide by zero or overflow.
    std::optional<float> (*solve)(float pi, const state::FilterCase& v);
};

struct PanelBox {
    int x1, y1, x2, y2, slot;
};

enum class MarkerErase { AfterEntries, AfterCalculation };
enum class RootSignColour { BeforeU2Formula, AfterU2Formula };

struct FirstOrderDialog {
    state::Dialog dialog;
    state::Quantity reactive;               // C or L, on row 14
    std::array<std::string_view, 2> titles; // low-pass, high-pass
    std::array<std::string_view, 5> table;  // rows 11, 13, 14, 15 and 17 from column 2
    std::optional<int> frameSlot;           // nothing: the title frame in the foreground colour
    bool clearsLowerPanel;
    std::array<std::string_view, 4> modeHelp; // rows 23 to 26, above the "Auswahl" line
    std::array<Calculation, 3> calculations;
    bool showsResistanceBySize; // a typed R with its unit symbol instead of the plain number
    PanelBox helpPanelClear;    // after the entries
    MarkerErase markerErase;
    int markerBlanks; // the blanks that erase marker row 12
    RootSignColour rootSignColour;
    std::array<FormulaLines, 2> u2;  // low-pass, high-pass; at y = 380, 390, 403
    std::array<FormulaLines, 2> phi; // low-pass, high-pass; at y = 425, 435, 445
};

// Returns with R, the reactive quantity, fg, U1 and their texts settled, or throws Abandon.
void runFirstOrderDialog(state::Program& p, state::FilterCase& c, const FirstOrderDialog& d,
                         bool highPass);

} // namespace filters
