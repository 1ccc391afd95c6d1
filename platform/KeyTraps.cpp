#include "platform/KeyTraps.h"

namespace platform {

bool KeyTraps::press(TrapKey key) {
    Trap& t = at(key);
    if (!t.on) {
        return false;
    }
    // Several presses before the handler gets its turn, or while it runs, make one event.
    t.pending = true;
    return true;
}

void KeyTraps::setHandler(TrapKey key, std::function<void()> handler) {
    at(key).handler = std::move(handler);
}

void KeyTraps::enable(TrapKey key) {
    at(key).on = true;
}

void KeyTraps::disable(TrapKey key) {
    Trap& t = at(key);
    t.on = false;
    t.pending = false;
}

void KeyTraps::disarm() {
    for (Trap& t : traps_) {
        t.handler = [] {};
    }
}

void KeyTraps::runPending() {
    for (;;) {
        Trap* next = nullptr;
        for (Trap& t : traps_) {
            if (t.pending && t.on && t.handler && !t.running) {
                next = &t;
                break;
            }
        }
        if (next == nullptr) {
            return;
        }
        next->pending = false;
        next->running = true;
        // A handler may install another handler for its own key while it runs; the copy keeps
        // the running one alive.
        const std::function<void()> handler = next->handler;
        struct Done {
            Trap& trap;
            ~Done() { trap.running = false; }
        } done{*next};
        handler();
    }
}

} // namespace platform
