#include "results/FilterSection.h"

#include "filters/Dialogs.h"
#include "results/BodeFrame.h"
#include "results/ResultScreen.h"
#include "results/Schematic.h"

namespace results {
namespace {

namespace slot = shell::slot;

// The schematic beside the dialog's value table; LC stands higher for its taller table.
SchematicPlacement dialogPlacement(int kind) {
    if (isLcKind(kind)) {
        return SchematicPlacement{360, 162, 14, 50};
    }
    return SchematicPlacement{360, 178, 15, 50};
}

void runDialog(shell::Program& p, int kind) {
    if (kind <= 2) {
        filters::runRcDialog(p, kind);
    } else if (kind <= 4) {
        filters::runRlDialog(p, kind);
    } else {
        filters::runLcDialog(p, kind);
    }
}

} // namespace

shell::MenuEntry runFilterSection(shell::Program& p, int kind) {
    if (kind < 1 || kind > 6) {
        return shell::MenuEntry::Resume;
    }
    // Until the menu arms them again, function and cursor keys do nothing.
    p.machine.disarmKeyTraps();
    p.page.setColour(p.colour(slot::MainText), p.colour(slot::Background));
    p.placement = dialogPlacement(kind);
    p.page.filledBox(1, 137, 638, 343, p.colour(slot::Background));
    drawSchematic(p, kind);
    try {
        runDialog(p, kind);
        filters::confirmValues(p);
    } catch (const filters::Abandon&) {
        return shell::MenuEntry::Resume;
    }
    showResultScreen(p, kind);
    return shell::MenuEntry::Full;
}

} // namespace results
