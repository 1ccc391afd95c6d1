#pragma once

#include <string>

#include "graphics/DrawMacro.h"
#include "graphics/Page.h"
#include "platform/Machine.h"
#include "state/ColourSlots.h"
#include "state/FilterValues.h"
#include "state/SchematicPlacement.h"
#include "state/ToneTable.h"
#include "state/WienValues.h"

namespace state {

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
    FilterValues filter;
    ValueTexts texts;
    SchematicPlacement placement;
    ToneTable tones;
    std::string menuKey;
    float menuChoice = 0;
    std::string versionText;
    std::string colourMenuKey;
    WienValues wien;
    // The Wien section's step sizes, kept from one entry into the section to the next.
    float lastResistanceStep = 0;
    float lastCapacitanceStep = 0;
    // How far right the last text in each of the Wien screen's value fields reached, so that the
    // next clearing takes all of it away.
    WienFieldReach wienFieldReach{};

    // Shorthands the screens use on every line.
    int colour(int slotNumber) const { return colours[slotNumber]; }
};

} // namespace state
