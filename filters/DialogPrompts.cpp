/*
 * Keeps a question mark blinking at a dialog's prompt until a key arrives. cycleOf turns the
 * prompt into one of the constant step lists, and ui::blinkUntilKey plays that list. waitModeKey
 * repeats this wait until the key is one its caller accepts.
 */
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "filters/ValueEntry.h"
#include "state/ColourSlots.h"
#include "ui/BlinkCycle.h"

namespace filters {

namespace {

namespace slot = state::slot;
using Kind = ui::BlinkText::Kind;

constexpr double PhaseSeconds = 0.2;

// "?" then "¿" in slot 7 at row 27, each wiped in the panel colour after its phase.
constexpr std::array<ui::BlinkStep, 4> modeCycle(int column) {
    // The wipes last 0 seconds, so the next glyph follows at once and one round takes 2 * 0.2 =
    // 0.4 seconds.
    return {{
        {ui::BlinkText{Kind::Cell, 27, column, slot::SecondaryText, 0, 0, "?"}, PhaseSeconds},
        {ui::BlinkText{Kind::Cell, 27, column, slot::Background, 0, 0, "?"}, 0},
        {ui::BlinkText{Kind::Cell, 27, column, slot::SecondaryText, 0, 0, "¿"}, PhaseSeconds},
        {ui::BlinkText{Kind::Cell, 27, column, slot::Background, 0, 0, "¿"}, 0},
    }};
}

// A " ?" in font 31, mode 1, alternating between two colours.
constexpr std::array<ui::BlinkStep, 3> pixelCycle(int y, int x, int firstSlot, int secondSlot) {
    // The first step draws nothing: it holds the second-colour " ?" of the previous round for 0.2
    // seconds, the dark half of the blink.
    return {{
        {std::nullopt, PhaseSeconds},
        {ui::BlinkText{Kind::Pixel, y, x, firstSlot, 31, 1, " ?"}, PhaseSeconds},
        {ui::BlinkText{Kind::Pixel, y, x, secondSlot, 31, 1, " ?"}, 0},
    }};
}

constexpr auto ModeRcRlCycle = modeCycle(78);
constexpr auto ModeLcCycle = modeCycle(77);
constexpr auto ConfirmCycle = pixelCycle(466, 120, slot::ConfirmPrompt, slot::ConfirmPromptErase);
constexpr auto DampingCycle = pixelCycle(336, 440, slot::LcPrompt, slot::LcPromptErase);

std::span<const ui::BlinkStep> cycleOf(DialogPrompt prompt) {
    switch (prompt) {
    case DialogPrompt::ModeRcRl:
        return ModeRcRlCycle;
    case DialogPrompt::ModeLc:
        return ModeLcCycle;
    case DialogPrompt::Confirm:
        return ConfirmCycle;
    // Leaves the switch for the return below, which also serves a value outside the enumerators.
    case DialogPrompt::Damping:
        break;
    }
    return DampingCycle;
}

} // namespace

std::string waitKeyBlinking(state::Program& p, DialogPrompt prompt) {
    return ui::blinkUntilKey(p, cycleOf(prompt));
}

std::string waitModeKey(state::Program& p, DialogPrompt prompt, std::string_view modes) {
    for (;;) {
        std::string key = waitKeyBlinking(p, prompt);
        // The match is case-sensitive, and longer key strings are ignored. Enter is handed back
        // for the caller to act on.
        if (key == "\r" || (key.size() == 1 && modes.find(key[0]) != std::string_view::npos)) {
            return key;
        }
    }
}

} // namespace filters
