#include <array>
#include <string>

#include "explain/Explanation.h"

namespace explain {
namespace {

constexpr double BottomBarY = 466;
constexpr double EnterGlyphX = 160;

// One phase of the blink cycle: wait, then draw the Enter sign in the phase's colour.
struct BlinkPhase {
    double seconds;
    int colourSlot;
};

constexpr std::array<BlinkPhase, 2> EnterSignPhases = {{
    {0.3, shell::slot::SecondaryText},
    {0.3, shell::slot::BackPromptErase},
}};

} // namespace

void waitForKeyPrompt(shell::Program& p) {
    p.page.drawText(BottomBarY, 10, p.colour(shell::slot::SecondaryText), 31, 1,
                    "zurück mit RETURN");
    for (;;) {
        // Read first: a key that comes during a cycle ends the wait after the next one.
        const platform::KeyCode key = p.machine.readKey();
        for (const BlinkPhase& phase : EnterSignPhases) {
            p.machine.delay(phase.seconds);
            p.page.drawText(BottomBarY, EnterGlyphX, p.colour(phase.colourSlot), 31, 1, "<┘");
        }
        if (!key.empty()) {
            break;
        }
    }
    p.page.filledBox(1, 464, 190, 478, p.colour(shell::slot::BottomBar));
}

} // namespace explain
