#include "shell/MenuTraps.h"

#include <array>

#include "shell/InfoScreens.h"

namespace shell {
namespace {

using platform::TrapKey;

void doNothing(state::Program&) {}

struct MenuTrap {
    TrapKey key;
    void (*handler)(state::Program&);
};

// F1 to F6 open the explanation screens once they exist; until then they are swallowed.
constexpr std::array<MenuTrap, 10> MenuTrapTable = {{
    {TrapKey::F1, doNothing},
    {TrapKey::F2, doNothing},
    {TrapKey::F3, doNothing},
    {TrapKey::F4, doNothing},
    {TrapKey::F5, doNothing},
    {TrapKey::F6, doNothing},
    {TrapKey::Up, doNothing},
    {TrapKey::Down, doNothing},
    {TrapKey::F11, showProgramInfo},
    {TrapKey::F12, showPrintingHints},
}};

} // namespace

void armMenuKeyTraps(state::Program& p) {
    for (const MenuTrap& trap : MenuTrapTable) {
        p.machine.setKeyHandler(trap.key, [&p, handler = trap.handler] { handler(p); });
        p.machine.enableKeyTrap(trap.key);
    }
}

} // namespace shell
