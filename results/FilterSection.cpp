#include "results/FilterSection.h"

#include "filters/Dialogs.h"
#include "results/BodeFrame.h"
#include "results/ResultScreen.h"
#include "results/Schematic.h"

namespace results {
namespace {

namespace slot = state::slot;

// The schematic beside the dialog's value table; LC stands higher for its taller table.
state::SchematicPlacement dialogPlacement(state::FilterKind kind) {
    if (state::isLcKind(kind)) {
        return state::SchematicPlacement{360, 162, 14, 50};
    }
    return state::SchematicPlacement{360, 178, 15, 50};
}

void runDialog(state::Program& p, state::FilterKind kind) {
    if (state::isRcKind(kind)) {
        filters::runRcDialog(p, kind);
    } else if (state::isRlKind(kind)) {
        filters::runRlDialog(p, kind);
    } else {
        filters::runLcDialog(p, kind);
    }
}

} // namespace

state::MenuEntry runFilterSection(state::Program& p, state::FilterKind kind) {
    // Until the menu arms them again, function and cursor keys do nothing.
    p.machine.disarmKeyTraps();
    p.page.setColour(p.colour(slot::MainText), p.colour(slot::Background));
    p.placement = dialogPlacement(kind);
    p.page.filledBox(1, 137, 638, 343, p.colour(slot::Background));
    drawSchematic(p, kind);
    try {
        runDialog(p, kind);
        filters::confirmValues(p);
    } catch (const state::Abandon&) {
        return state::MenuEntry::Resume;
    }
    showResultScreen(p, kind);
    return state::MenuEntry::Full;
}

} // namespace results
