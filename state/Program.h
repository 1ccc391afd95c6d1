#pragma once

#include <string>

#include "circuits/WienModel.h"
#include "graphics/Canvas.h"
#include "graphics/DrawMacro.h"
#include "platform/Machine.h"
#include "platform/Page.h"
#include "state/ColourSlots.h"
#include "state/FilterCase.h"
#include "state/ToneTable.h"
#include "state/WienFieldReach.h"

namespace state {

// Where control goes after a section: a full redraw of the menu, a re-entry below its header, or
// out of the program.
enum class MenuEntry { Full, Resume, Leave };

// Everything the program keeps for the whole run, passed by reference to every screen.
struct Program {
    explicit Program(platform::Backend& backend)
        : machine(backend, canvas), page(canvas, [this] { machine.checkPoint(); }) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    graphics::Canvas canvas; // what the backend shows
    graphics::DrawMacro draw;
    platform::Machine machine;
    platform::Page page; // what the screens draw on, a check point after each drawing step
    ColourSlots colours;
    ToneTable tones;
    std::string versionText;
    // The filter of the last dialog, the values it was left with even when it was given up.
    FilterCase lastCase;
    circuits::WienValues wien;
    // The result screen's measuring mode, as the user chose at start (off unless asked for).
    bool measuring = false;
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
