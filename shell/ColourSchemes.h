#pragma once

#include "state/Program.h"

namespace shell {

// The five schemes, named by what they are for; the colour menu selects them with
// Enter, "c", "f", "s" and "w".
enum class ColourScheme {
    FullColour,      // Enter
    WhiteBackground, // c, the default: colour printing on white
    BlackBackground, // f
    WhiteMono,       // s
    BlackMono,       // w
};

// Sets every slot the program shows to the scheme's value. Draws nothing.
void applyColourScheme(state::Program& p, ColourScheme scheme);

} // namespace shell
