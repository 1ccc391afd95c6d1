#include "shell/Startup.h"

namespace shell {

void runBodelab(Program& p) {
    // Until the menu exists: an empty page that waits for a key.
    p.page.open();
    p.draw.reset();
    while (p.machine.readKey().empty()) {
    }
}

} // namespace shell
