#include <array>
#include <optional>

#include "explain/Explanation.h"
#include "state/ColourSlots.h"
#include "ui/BlinkCycle.h"

namespace explain {
namespace {

using Kind = ui::BlinkText::Kind;

constexpr int BottomBarY = 466;
constexpr int EnterSignX = 160;

// A pause, the Enter sign in slot 7, a pause, the sign in slot 83.
constexpr std::array<ui::BlinkStep, 3> EnterSignCycle = {{
    {std::nullopt, 0.3},
    {ui::BlinkText{Kind::Pixel, BottomBarY, EnterSignX, state::slot::SecondaryText, 31, 1, "<┘"},
     0.3},
    {ui::BlinkText{Kind::Pixel, BottomBarY, EnterSignX, state::slot::BackPromptErase, 31, 1, "<┘"},
     0},
}};

} // namespace

bool waitForKeyPrompt(state::Program& p, const std::function<bool()>& stop) {
    // An information screen under this one left its own prompt in the bar: not under this one.
    p.page.filledBox(1, 464, 200, 478, p.colour(state::slot::BottomBar));
    p.page.drawText(BottomBarY, 10, p.colour(state::slot::SecondaryText), 31, 1,
                    "zurück mit RETURN");
    // Any key ends the wait; it is the prompt's, not the menu's.
    const bool keyCame = !ui::blinkUntilKey(p, EnterSignCycle, ui::KeySet::Back, stop).empty();
    p.page.filledBox(1, 464, 190, 478, p.colour(state::slot::BottomBar));
    return keyCame;
}

} // namespace explain
