#pragma once

#include "state/Program.h"

namespace wien {

// Menu choice 7: the Wien screen with its description, phasor diagrams, oscillator and Bode
// diagram for the default values; eleven keys step the values or type them anew, each press
// followed by a redraw of the diagram; any other key ends the section after one more pass, and
// after the next key the menu redraws its whole page.
state::MenuEntry runWienSection(state::Program& p);

// R1 = R2 = 10 kohm, C1 = C2 = 10 nF, Uges = 24 Vss; the step sizes stay as they are.
void setWienDefaults(state::Program& p);

} // namespace wien
