#include "results/FilterSection.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "filters/Dialogs.h"
#include "results/BodeFrame.h"
#include "results/ResultScreen.h"
#include "results/Schematic.h"
#include "ui/WindowTitle.h"

namespace results {
namespace {

namespace slot = state::slot;

// The window's title while a section is open, by filter kind - 1.
constexpr std::array<std::string_view, 6> SectionNames = {
    "RC-Tiefpass", "RC-Hochpass", "RL-Tiefpass", "RL-Hochpass", "LC-Tiefpass", "LC-Hochpass"};

std::string_view sectionName(state::FilterKind kind) {
    const auto i = static_cast<std::size_t>(state::menuNumber(kind) - 1);
    return i < SectionNames.size() ? SectionNames[i] : std::string_view{};
}

// The schematic beside the dialog's value table; LC stands higher for its taller table.
SchematicPlacement dialogPlacement(state::FilterKind kind) {
    if (state::isLcKind(kind)) {
        return SchematicPlacement{360, 162, 14, 50};
    }
    return SchematicPlacement{360, 178, 15, 50};
}

void runDialog(state::Program& p, state::FilterCase& c) {
    if (state::isRcKind(c.kind)) {
        filters::runRcDialog(p, c);
    } else if (state::isRlKind(c.kind)) {
        filters::runRlDialog(p, c);
    } else {
        filters::runLcDialog(p, c);
    }
}

} // namespace

state::MenuEntry runFilterSection(state::Program& p, state::FilterKind kind) {
    ui::showWindowTitle(p, sectionName(kind));
    // Until the menu arms them again, function and cursor keys do nothing.
    p.machine.disarmKeyTraps();
    p.page.setColour(p.colour(slot::MainText), p.colour(slot::Background));
    p.page.filledBox(1, 137, 638, 343, p.colour(slot::Background));
    drawSchematic(p, kind, dialogPlacement(kind));
    // The dialog starts from the last case; what it was left with stays, also when given up.
    state::FilterCase entered = p.lastCase;
    entered.kind = kind;
    try {
        runDialog(p, entered);
        filters::confirmValues(p);
    } catch (const state::Abandon&) {
        p.lastCase = std::move(entered);
        return state::MenuEntry::Resume;
    }
    p.lastCase = std::move(entered);
    showResultScreen(p, p.lastCase);
    return state::MenuEntry::Full;
}

} // namespace results
