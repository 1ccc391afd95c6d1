/*
 * Two blinking prompts that read the keyboard once per cycle and return the first key found. The
 * cycle in progress is finished first, so a key is returned about 0.4 s after it was read.
 * blinkPrompt leaves its last "¿" standing, while blinkPixelPrompt erases its own.
 */
#include "shell/BlinkPrompt.h"

namespace shell {
namespace {

constexpr double BlinkPhaseSeconds = 0.2;

} // namespace

platform::KeyCode blinkPrompt(state::Program& p) {
    for (;;) {
        // Read first: a key typed during a cycle is acted on only after that cycle's "¿".
        const platform::KeyCode key = p.machine.readKey();
        p.machine.delay(BlinkPhaseSeconds);
        p.page.printAt(5, 33, "?");
        p.machine.delay(BlinkPhaseSeconds);
        p.page.printAt(5, 33, "¿");
        if (!key.empty()) {
            return key;
        }
    }
}

platform::KeyCode blinkPixelPrompt(state::Program& p, int y, int x, int questionSlot,
                                   int invertedSlot) {
    for (;;) {
        const platform::KeyCode key = p.machine.readKey();
        p.page.drawText(y, x, p.colour(questionSlot), 31, 0, "?");
        p.machine.delay(BlinkPhaseSeconds);
        // Drawing the glyph again in the background colour removes it; otherwise "?" and "¿" would
        // pile up at the same place.
        p.page.drawText(y, x, p.colour(state::slot::Background), 31, 0, "?");
        p.page.drawText(y, x, p.colour(invertedSlot), 31, 0, "¿");
        p.machine.delay(BlinkPhaseSeconds);
        p.page.drawText(y, x, p.colour(state::slot::Background), 31, 0, "¿");
        if (!key.empty()) {
            return key;
        }
    }
}

} // namespace shell
