#include "wien/WienSection.h"

#include <array>
#include <string_view>

#include "circuits/WienModel.h"
#include "platform/Keys.h"
#include "platform/Machine.h"
#include "state/ColourSlots.h"
#include "ui/BottomBarTitle.h"
#include "ui/KeySets.h"
#include "ui/WindowTitle.h"
#include "wien/Description.h"
#include "wien/LegendBar.h"
#include "wien/Oscillator.h"
#include "wien/Phasors.h"
#include "wien/WienBode.h"
#include "wien/WienEntry.h"
#include "wien/WienStepping.h"

namespace wien {
namespace {

namespace slot = state::slot;
using platform::TrapKey;

struct SectionKey {
    TrapKey key;
    void (*action)(state::Program&);
};

constexpr std::array<SectionKey, 11> SectionKeys = {{
    {TrapKey::F1, [](state::Program& p) { voltageDown(p.wien.Uges); }},
    {TrapKey::F2, [](state::Program& p) { voltageUp(p.wien.Uges); }},
    {TrapKey::Down, [](state::Program& p) { resistanceDown(p.wien.R1, p.lastResistanceStep); }},
    {TrapKey::Up, [](state::Program& p) { resistanceUp(p.wien.R1, p.lastResistanceStep); }},
    {TrapKey::Left, [](state::Program& p) { capacitanceDown(p.wien.C1, p.lastCapacitanceStep); }},
    {TrapKey::Right, [](state::Program& p) { capacitanceUp(p.wien.C1, p.lastCapacitanceStep); }},
    {TrapKey::F3, [](state::Program& p) { resistanceDown(p.wien.R2, p.lastResistanceStep); }},
    {TrapKey::F4, [](state::Program& p) { resistanceUp(p.wien.R2, p.lastResistanceStep); }},
    {TrapKey::F5, [](state::Program& p) { capacitanceDown(p.wien.C2, p.lastCapacitanceStep); }},
    {TrapKey::F6, [](state::Program& p) { capacitanceUp(p.wien.C2, p.lastCapacitanceStep); }},
    {TrapKey::F10, enterWienValues},
}};

// The section's key traps for as long as it lives; then the trap table it found comes back (the
// menu's, with F10 and cursor left and right off), so none of the section's actions (above all
// F10's prompts) can run outside it.
class SectionTraps {
  public:
    explicit SectionTraps(state::Program& p) : p_(p), found_(p.machine) {
        // Until the first pass installs the actions, a section key runs the do-nothing handler.
        p.machine.disarmKeyTraps();
        for (const SectionKey& k : SectionKeys) {
            p.machine.enableKeyTrap(k.key);
        }
    }

    // Every pass installs the actions afresh.
    void installActions() {
        for (const SectionKey& k : SectionKeys) {
            p_.machine.setKeyHandler(k.key, [&p = p_, action = k.action] { action(p); });
        }
    }
    // For the final wait: no key opens or changes anything over the Wien screen; every key is an
    // ordinary key, so whichever comes ends the wait.
    void end() {
        p_.machine.disarmKeyTraps();
        for (const TrapKey k : platform::AllTrapKeys) {
            p_.machine.disableKeyTrap(k);
        }
    }

  private:
    state::Program& p_;
    platform::KeyTrapScope found_;
};

struct Heading {
    int y, x;
    std::string_view text;
    int boxX1, boxY1, boxX2, boxY2;
};

constexpr std::array<Heading, 3> Headings = {{
    {19, 427, "Wien-Brücken-Oszillator", 420, 16, 585, 33},
    {19, 5, "Beschreibung und Berechnungen:", 0, 16, 230, 33},
    {278, 5, "Bode-Diagramm:", 0, 275, 115, 292},
}};

// Everything but the diagram: frame, title, version, schematic, headings, legend, description
// and phasor diagrams.
void drawStaticParts(state::Program& p) {
    platform::Page& page = p.page;
    const int text = p.colour(slot::MainText);
    page.setColour(text, p.colour(slot::Background));
    page.clearScreen();
    page.box(0, 0, 639, 479, text);
    page.filledBox(1, 1, 638, 15, p.colour(slot::Background));
    page.line(1, 16, 638, 16, text);
    page.line(1, 463, 638, 463, text);
    page.drawText(0, 85, p.colour(slot::Formulas), 34, 1,
                  ">>>>                   Wien-Glied                   <<<<");
    page.drawText(466, 555, text, 31, 1, p.versionText);
    page.line(550, 463, 550, 479, text);

    drawWienOscillator(p, {419, 6});
    for (const Heading& h : Headings) {
        page.drawText(h.y, h.x, text, 31, 1, h.text);
        page.box(h.boxX1, h.boxY1, h.boxX2, h.boxY2, text);
    }
    drawWienLegendBar(p);
    drawWienDescription(p);
    drawWienPhasors(p);
}

// One redraw of the diagram for the values as they are; true when U2 at fo ends the section.
bool redrawDiagram(state::Program& p) {
    clearWienPlot(p);
    drawWienBodeGrid(p);
    plotWienCurves(p);
    return markWienResonance(p);
}

void emptyKeyboardBuffer(state::Program& p) {
    while (!p.machine.readKey().empty()) {
    }
}

} // namespace

void setWienDefaults(state::Program& p) {
    p.wien = circuits::WienValues{};
}

state::MenuEntry runWienSection(state::Program& p) {
    ui::showWindowTitle(p, "Wienglied");
    SectionTraps traps(p);
    drawStaticParts(p);
    p.wienFieldReach = {}; // the page is new: nothing of an earlier visit's texts is left
    setWienDefaults(p);
    drawWienBodeLabels(p);
    plotWienCurves(p);
    bool limitReached = markWienResonance(p);

    ui::ShownKeys keys(p, ui::KeySet::Wien);
    while (!limitReached) {
        // A section key pressed here runs its handler inside the wait; a press during the pass
        // below changes its value at once but starts no further pass.
        p.machine.waitKeyPress();
        traps.installActions();
        limitReached = redrawDiagram(p);
        if (p.machine.keyAvailable()) {
            break;
        }
    }

    traps.end();
    emptyKeyboardBuffer(p);
    ui::drawBottomBarTitle(p);
    keys.change(ui::KeySet::AnyKey);
    p.machine.waitKeyAvailable();
    emptyKeyboardBuffer(p);
    return state::MenuEntry::Full;
}

} // namespace wien
