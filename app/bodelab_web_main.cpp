#include <cstdio>
#include <exception>
#include <memory>

#include "platform/Machine.h"
#include "platform/web/WebBackend.h"
#include "shell/Startup.h"
#include "state/Program.h"

// The page's program: runs bodelab, and after the user has left it, offers to start again; the
// page itself stays open.
int main() {
    platform::WebBackend backend;
    for (;;) {
        try {
            const auto program = std::make_unique<state::Program>(backend);
            shell::runBodelab(*program);
            program->machine.drainTones();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "bodelab: internal error: %s\n", e.what());
        }
        backend.waitForRestart();
    }
}
