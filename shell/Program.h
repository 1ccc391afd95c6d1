#pragma once

#include <string>

#include "filters/FilterValues.h"
#include "graphics/DrawMacro.h"
#include "graphics/Page.h"
#include "platform/Machine.h"
#include "results/SchematicPlacement.h"
#include "shell/ColourSlots.h"
#include "shell/ToneTable.h"
#include "wien/WienValues.h"

namespace shell {

// Where control goes after a section: a full redraw of the menu, a re-entry below its header, or
// out of the program.
enum class MenuEntry { Full, Resume, Leave };

// Everything the program keeps for the whole run, passed by reference to every screen.
struct Program {
    explicit Program(platform::Backend& backend) : machine(backend, page) {
        page.setCheckPointHook([this] { machine.checkPoint(); });
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    graphics::Page page;
    graphics::DrawMacro draw;
    platform::Machine machine;
    ColourSlots colours;
    filters::FilterValues filter;
    filters::ValueTexts texts;
    results::SchematicPlacement placement;
    ToneTable tones;
    std::string menuKey;
    float menuChoice = 0;
    std::string versionText;
    float PI = 3.1415927F;
    std::string colourMenuKey;
    wien::WienValues wien;
    // The Wien stepping keys keep their last step sizes for the whole run (ohm, farad).
    float lastResistanceStep = 0;
    float lastCapacitanceStep = 0;

    // Shorthands the screens use on every line.
    int colour(int slotNumber) const { return colours[slotNumber]; }
};

} // namespace shell
