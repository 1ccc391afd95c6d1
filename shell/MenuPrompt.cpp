#include "shell/MenuPrompt.h"

#include <array>
#include <optional>
#include <string>

#include "graphics/NumberFormat.h"
#include "graphics/SafeRound.h"
#include "results/FilterSection.h"
#include "shell/ColourMenu.h"
#include "shell/ExitConfirmation.h"
#include "ui/BlinkCycle.h"
#include "wien/WienSection.h"

namespace shell {
namespace {

// The menu's "?" and "¿" at row 5 column 33, in the foreground colour a key-trap handler may
// have changed meanwhile.
constexpr std::array<ui::BlinkStep, 3> MenuPromptCycle = {{
    {std::nullopt, 0.2},
    {ui::BlinkText{ui::BlinkText::Kind::Grid, 5, 33, 0, 31, 0, "?"}, 0.2},
    {ui::BlinkText{ui::BlinkText::Kind::Grid, 5, 33, 0, 31, 0, "¿"}, 0},
}};

// Icons away and text rows 24 to 28 blank, so the section starts on an empty lower page.
void clearForSection(state::Program& p) {
    p.page.filledBox(1, 137, 638, 342, p.colour(state::slot::Background));
    const std::string blanks(78, ' ');
    for (int row = 24; row <= 28; ++row) {
        p.page.printAt(row, 2, blanks);
    }
}

} // namespace

state::MenuEntry runMenuPrompt(state::Program& p) {
    const std::string menuKey = ui::blinkUntilKey(p, MenuPromptCycle, ui::KeySet::Menu);
    if (menuKey == "f" || menuKey == "F") {
        return showColourMenu(p);
    }
    const float menuChoice = graphics::leadingNumber(menuKey);
    // The number replaces the prompt glyph in column 33.
    p.page.printNumberAt(5, 32, menuChoice);
    if (menuChoice == 0.0F) {
        return confirmExit(p);
    }
    clearForSection(p);
    const int choice = graphics::roundHalfEvenClamped(menuChoice, 0, 10);
    if (const auto kind = state::filterKindOf(choice)) {
        return results::runFilterSection(p, *kind);
    }
    if (choice == 7) {
        return wien::runWienSection(p);
    }
    // 8 and 9 have no function but a fresh menu.
    return state::MenuEntry::Full;
}

} // namespace shell
