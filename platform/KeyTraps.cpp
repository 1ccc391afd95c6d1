/*
 * Keeps one slot per trappable key and turns presses into handler calls in two stages. A press
 * only marks its slot pending; runPending later picks the slots that are on, have a handler and
 * are not already running. Handlers may call back into this object, so slot flags are updated
 * before a handler starts.
 */
#include "platform/KeyTraps.h"

#include <cstdio>
#include <exception>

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
        // A callable that does nothing still lets runPending use up events; an empty function
        // would leave them waiting.
        t.handler = [] {};
    }
}

KeyTraps::Table KeyTraps::table() const {
    Table t;
    for (std::size_t i = 0; i < traps_.size(); ++i) {
        t.handlers[i] = traps_[i].handler;
        t.on[i] = traps_[i].on;
    }
    return t;
}

void KeyTraps::restore(const Table& t) {
    for (std::size_t i = 0; i < traps_.size(); ++i) {
        traps_[i].handler = t.handlers[i];
        traps_[i].on = t.on[i];
        if (!t.on[i]) {
            traps_[i].pending = false;
        }
    }
}

void KeyTraps::runPending() {
    for (;;) {
        Trap* next = nullptr;
        // The scan restarts at the first key after each handler, since that handler may have
        // changed any slot.
        for (Trap& t : traps_) {
            if (t.pending && t.on && t.handler && !t.running) {
                next = &t;
                break;
            }
        }
        if (next == nullptr) {
            return;
        }
        // Cleared before the call, so a press during the handler stays as a new event.
        next->pending = false;
        next->running = true;
        // A handler may install another handler for its own key while it runs; the copy keeps
        // the running one alive.
        const std::function<void()> handler = next->handler;
        // Clears running on a Shutdown too; otherwise the key would stay blocked.
        struct Done {
            Trap& trap;
            ~Done() { trap.running = false; }
        } done{*next};
        try {
            handler();
        } catch (const Shutdown&) {
            throw;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "bodelab: internal error in a key handler: %s\n", e.what());
        }
    }
}

} // namespace platform
