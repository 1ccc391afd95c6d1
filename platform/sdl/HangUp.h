#pragma once

#include <csignal>

namespace platform {

// A hang-up (the terminal closed, a session logged out) ends the program as SIGTERM does: SDL turns
// that into a request to close the window, so the program leaves the usual way and remembers the
// window. A hang-up that was ignored when the program started stays ignored.
inline void endOnHangUp() {
#if defined(SIGHUP)
    struct sigaction now {};
    if (sigaction(SIGHUP, nullptr, &now) != 0 || now.sa_handler != SIG_DFL) {
        return;
    }
    struct sigaction asTerm {};
    asTerm.sa_handler = [](int) { std::raise(SIGTERM); };
    sigemptyset(&asTerm.sa_mask);
    sigaction(SIGHUP, &asTerm, nullptr);
#endif
}

} // namespace platform
