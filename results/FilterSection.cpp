#include "results/FilterSection.h"

#include <array>
#include <cstddef>
#include <string_view>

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
    ui::showWindowTitle(p, sectionName(kind));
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
