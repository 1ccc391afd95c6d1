#include <cstdio>
#include <exception>
#include <memory>

#include "platform/Machine.h"
#include "platform/sdl/SdlBackend.h"
#include "shell/Startup.h"
#include "state/Program.h"

#if defined(__SANITIZE_ADDRESS__)
#define BODELAB_CHECK_LEAKS_EARLY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BODELAB_CHECK_LEAKS_EARLY 1
#endif
#endif
#if defined(BODELAB_CHECK_LEAKS_EARLY)
#include <sanitizer/lsan_interface.h>
#endif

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
#if defined(BODELAB_CHECK_LEAKS_EARLY)
    // Closing the window unloads the graphics driver, whose memory then looks leaked with stacks
    // nobody can read; the sanitizer build looks for leaks while it is still there (the program
    // is gone by now) and skips the check at exit.
    __lsan_do_leak_check();
#endif
    return 0;
}
