#include "shell/MenuTraps.h"

#include <array>

#include "explain/Explanation.h"
#include "shell/InfoScreens.h"

namespace shell {
namespace {

using platform::TrapKey;

void doNothing(Program&) {}

struct MenuTrap {
    TrapKey key;
    void (*handler)(Program&);
};

// F1 to F6 explain the filter of the same menu number.
template <int Kind>
void explainFilter(Program& p) {
    explain::showExplanation(p, Kind);
}

constexpr std::array<MenuTrap, 10> MenuTrapTable = {{
    {TrapKey::F1, explainFilter<1>},
    {TrapKey::F2, explainFilter<2>},
    {TrapKey::F3, explainFilter<3>},
    {TrapKey::F4, explainFilter<4>},
    {TrapKey::F5, explainFilter<5>},
    {TrapKey::F6, explainFilter<6>},
    {TrapKey::Up, doNothing},
    {TrapKey::Down, doNothing},
    {TrapKey::F11, showProgramInfo},
    {TrapKey::F12, showPrintingHints},
}};

} // namespace

void armMenuKeyTraps(Program& p) {
    for (const MenuTrap& trap : MenuTrapTable) {
        p.machine.setKeyHandler(trap.key, [&p, handler = trap.handler] { handler(p); });
        p.machine.enableKeyTrap(trap.key);
    }
}

} // namespace shell
