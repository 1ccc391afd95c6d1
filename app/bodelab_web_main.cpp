#include <array>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Machine.h"
#include "platform/web/WebBackend.h"
#include "shell/Startup.h"
#include "state/Program.h"

// The page's program: runs bodelab, and after the user has left it, offers to start again; the
// page itself stays open.
int main() {
    platform::WebBackend backend;
    // The measuring mode's files are downloads, numbered through the whole visit.
    int downloads = 0;
    const auto download = [&backend, &downloads](std::string_view extension,
                                                 std::string_view bytes) {
        std::array<char, 32> name{};
        std::snprintf(name.data(), name.size(), "GRAB_%02d.", ++downloads);
        return backend.offerDownload(name.data() + std::string(extension), bytes);
    };
    for (;;) {
        try {
            const auto program = std::make_unique<state::Program>(backend);
            program->machine.setFileSaver(download);
            shell::runBodelab(*program);
            program->machine.drainTones();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "bodelab: internal error: %s\n", e.what());
        }
        backend.waitForRestart();
    }
}
