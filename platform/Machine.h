#pragma once

#include <functional>
#include <stdexcept>

#include "graphics/Page.h"
#include "platform/Keys.h"

namespace platform {

class Backend;

// Thrown from a check point once the window has been closed; main catches it and leaves.
struct Shutdown : std::runtime_error {
    Shutdown() : std::runtime_error("window closed") {}
};

// The keyboard, the timer, the tone queue and the key traps, over a backend that shows the page.
// Time counts in timer ticks of 1/18.2065 s.
class Machine {
public:
    Machine(Backend& backend, graphics::Page& page);
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // "" when no key is waiting; a check point.
    KeyCode readKey();
    bool keyAvailable();
    // Until a key is pressed after the call began; leaves the key in the buffer.
    void waitKeyPress();
    // round(seconds x 18.2065) ticks, each a check point.
    void delay(double seconds);
    // Queues a tone; waits only while the queue is full.
    void sound(double frequencyHz, int durationTicks);
    // Plays what is queued to its end (before the program ends).
    void drainTones();

    void setKeyHandler(TrapKey key, std::function<void()> handler);
    void enableKeyTrap(TrapKey key);
    void disableKeyTrap(TrapKey key);
    // The do-nothing handler for all sixteen keys; on/off switches stay as they are.
    void disarmKeyTraps();

    // Pumps the backend, presents the page when a frame is due and runs pending trap handlers.
    void checkPoint();

private:
    struct State;
    State* state_; // owned; kept opaque so the trap machine can change without touching callers
};

} // namespace platform
