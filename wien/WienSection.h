#pragma once

#include "state/Program.h"

namespace wien {

// Menu choice 7: the Wien screen with its description, phasor diagrams, oscillator and Bode
// diagram for the default values; eleven keys step the values or type them anew, each press
// followed by a redraw of the diagram; any other key ends the section after one more pass, and
// after the next key the menu redraws its whole page.
state::MenuEntry runWienSection(state::Program& p);

} // namespace wien
