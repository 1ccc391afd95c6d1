#include <cstdio>
#include <exception>
#include <memory>

#include "platform/Machine.h"
#include "platform/sdl/SdlBackend.h"
#include "shell/Startup.h"
#include "state/Program.h"

namespace {

// After the window was closed the last tones may finish, but only briefly.
constexpr double ClosingToneSeconds = 1.0;

} // namespace

int main() {
    std::unique_ptr<platform::SdlBackend> backend;
    try {
        backend = std::make_unique<platform::SdlBackend>();
    } catch (const platform::BackendUnavailable& e) {
        std::fprintf(stderr, "bodelab: %s\n", e.what());
        return 1;
    }
    try {
        const auto program = std::make_unique<state::Program>(*backend);
        try {
            shell::runBodelab(*program);
            program->machine.drainTones();
        } catch (const platform::Shutdown&) {
            program->machine.drainTones(ClosingToneSeconds);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bodelab: internal error: %s\n", e.what());
        return 1;
    }
    return 0;
}
