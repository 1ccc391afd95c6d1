#include <string>
#include <string_view>

#include "filters/ValueEntry.h"
#include "state/ColourSlots.h"

namespace filters {

namespace {

namespace slot = state::slot;

constexpr double PhaseSeconds = 0.2;

// "?" then "¿" in slot 7, each wiped in the panel colour after its phase.
void modeCycle(state::Program& p, int column) {
    p.page.drawCellText(27, column, p.colour(slot::SecondaryText), "?");
    p.machine.delay(PhaseSeconds);
    p.page.drawCellText(27, column, p.colour(slot::Background), "?");
    p.page.drawCellText(27, column, p.colour(slot::SecondaryText), "¿");
    p.machine.delay(PhaseSeconds);
    p.page.drawCellText(27, column, p.colour(slot::Background), "¿");
}

// A " ?" in font 31 alternating between two colours.
void pixelCycle(state::Program& p, double y, double x, int firstSlot, int secondSlot) {
    p.machine.delay(PhaseSeconds);
    p.page.drawText(y, x, p.colour(firstSlot), 31, 1, " ?");
    p.machine.delay(PhaseSeconds);
    p.page.drawText(y, x, p.colour(secondSlot), 31, 1, " ?");
}

void cycle(state::Program& p, BlinkPrompt prompt) {
    switch (prompt) {
    case BlinkPrompt::ModeRcRl:
        modeCycle(p, 78);
        return;
    case BlinkPrompt::ModeLc:
        modeCycle(p, 77);
        return;
    case BlinkPrompt::Confirm:
        pixelCycle(p, 466, 120, slot::ConfirmPrompt, slot::ConfirmPromptErase);
        return;
    case BlinkPrompt::Damping:
        pixelCycle(p, 336, 440, slot::LcPrompt, slot::LcPromptErase);
        return;
    }
}

} // namespace

// The key read at the start of a cycle is answered only when that cycle has finished.
std::string waitKeyBlinking(state::Program& p, BlinkPrompt prompt) {
    for (;;) {
        std::string key = p.machine.readKey();
        cycle(p, prompt);
        if (!key.empty()) {
            return key;
        }
    }
}

std::string waitModeKey(state::Program& p, BlinkPrompt prompt, std::string_view modes) {
    for (;;) {
        std::string key = waitKeyBlinking(p, prompt);
        if (key == "\r" || (key.size() == 1 && modes.find(key[0]) != std::string_view::npos)) {
            return key;
        }
    }
}

} // namespace filters
