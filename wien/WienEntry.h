#pragma once

#include "state/Program.h"

namespace wien {

// F10: typing all five values in a prompt box inside the diagram, one after the other (R1, C1,
// R2, C2 in kilohm and with "u"/"n", Uges in Vss), each behind a "?" at row 22, column 63. A
// value that is 0, empty or refused ends the entry and keeps its old value (Uges becomes 0);
// values typed before it keep their new ones. Runs as a key handler: the other section keys stay
// trapped while it reads, so they can step values in the middle of the entry. Draws only the
// prompts and the fields it sets; the section's redraw pass shows the rest.
void enterWienValues(state::Program& p);

} // namespace wien
