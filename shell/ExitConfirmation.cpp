/*
 * Plays three tones, asks whether to leave the program and turns the key pressed into the menu's
 * next entry. A yes plays the same three tones in reverse order before Leave is returned; a no
 * returns Full without a sound.
 */
#include "shell/ExitConfirmation.h"

#include "platform/Keys.h"
#include "ui/BlinkCycle.h"
#include "ui/EnterArrow.h"

namespace shell {

state::MenuEntry confirmExit(state::Program& p) {
    // Queued: the question is drawn while the signal plays.
    p.machine.sound(p.tones.F5, 3);
    p.machine.sound(p.tones.A4, 3);
    p.machine.sound(p.tones.C6, 5);

    const int question = p.colour(state::slot::Question);
    p.page.drawText(440, 50, question, 31, 1,
                    "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? ");
    ui::drawEnterArrow(p, 440, 425, question);

    const platform::KeyCode key = ui::blinkUntilKey(
        p, ui::questionMarkCycle(440, 560, state::slot::Question, state::slot::Question),
        ui::KeySet::ExitQuestion);
    if (key == "j" || key == "J" || key == platform::key::Enter) {
        p.machine.sound(p.tones.C6, 3);
        p.machine.sound(p.tones.A4, 3);
        p.machine.sound(p.tones.F5, 5);
        return state::MenuEntry::Leave;
    }
    if (key == "n" || key == "N") {
        return state::MenuEntry::Full;
    }
    // Leaving is also the result for a key that matches neither answer, but then without the
    // closing tones.
    return state::MenuEntry::Leave;
}

} // namespace shell
