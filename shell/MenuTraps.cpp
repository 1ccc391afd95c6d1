#include "shell/MenuTraps.h"

#include <array>

#include "explain/Explanation.h"
#include "shell/InfoScreens.h"

namespace shell {
namespace {

using platform::TrapKey;

void doNothing(state::Program&) {}

enum class Trap { Off, On };

struct MenuTrap {
    TrapKey key;
    Trap trap;
    void (*handler)(state::Program&);
};

// F1 to F6 explain the filter of the same menu number.
template <state::FilterKind Kind>
void explainFilter(state::Program& p) {
    explain::showExplanation(p, Kind);
}

// Every trappable key, so no key keeps what a section left. Up and Down are swallowed. F7 to F10
// and Left/Right are the Wien section's keys: in the menu they are ordinary keys.
constexpr std::array<MenuTrap, platform::TrapKeyCount> MenuTrapTable = {{
    {TrapKey::F1, Trap::On, explainFilter<state::FilterKind::RcLowPass>},
    {TrapKey::F2, Trap::On, explainFilter<state::FilterKind::RcHighPass>},
    {TrapKey::F3, Trap::On, explainFilter<state::FilterKind::RlLowPass>},
    {TrapKey::F4, Trap::On, explainFilter<state::FilterKind::RlHighPass>},
    {TrapKey::F5, Trap::On, explainFilter<state::FilterKind::LcLowPass>},
    {TrapKey::F6, Trap::On, explainFilter<state::FilterKind::LcHighPass>},
    {TrapKey::F7, Trap::Off, doNothing},
    {TrapKey::F8, Trap::Off, doNothing},
    {TrapKey::F9, Trap::Off, doNothing},
    {TrapKey::F10, Trap::Off, doNothing},
    {TrapKey::F11, Trap::On, showProgramInfo},
    {TrapKey::F12, Trap::On, showPrintingHints},
    {TrapKey::Up, Trap::On, doNothing},
    {TrapKey::Left, Trap::Off, doNothing},
    {TrapKey::Right, Trap::Off, doNothing},
    {TrapKey::Down, Trap::On, doNothing},
}};

} // namespace

void armMenuKeyTraps(state::Program& p) {
    for (const MenuTrap& trap : MenuTrapTable) {
        p.machine.setKeyHandler(trap.key, [&p, handler = trap.handler] { handler(p); });
        if (trap.trap == Trap::On) {
            p.machine.enableKeyTrap(trap.key);
        } else {
            p.machine.disableKeyTrap(trap.key);
        }
    }
}

} // namespace shell
