#pragma once

#include <stdexcept>

namespace platform {

// Thrown from the next wait (readKey, keyAvailable, the key waits, delay, a full tone queue)
// once the window has been closed; main catches it and leaves. Never thrown out of checkPoint.
struct Shutdown : std::runtime_error {
    Shutdown() : std::runtime_error("window closed") {}
};

} // namespace platform
