#pragma once

#include <array>
#include <functional>

#include "platform/Keys.h"
#include "platform/Shutdown.h"

namespace platform {

// The sixteen trappable keys: per key a handler, an on/off switch and a pending event.
// A press of a key whose trapping is on becomes its pending event; runPending runs the handlers of
// pending events. While a key's handler runs, the key itself waits (its presses are remembered as
// one more pending event); other keys' handlers may run inside it, so handlers nest.
class KeyTraps {
  public:
    // A press of `key`. True when it was trapped, and so must not reach the keyboard buffer.
    bool press(TrapKey key);

    // Installing a handler does not switch trapping on. An empty function removes the handler:
    // the key's events then wait until one is installed again.
    void setHandler(TrapKey key, std::function<void()> handler);
    void enable(TrapKey key);
    // Also discards the key's pending event.
    void disable(TrapKey key);
    // The do-nothing handler for every key; switches and pending events stay as they are.
    void disarm();

    // Runs the handler of every pending event that can run now, in key order, until none is left.
    // A handler may leave by the window-close Shutdown only: anything else it throws is a fault of
    // the program, reported once on stderr and stopped here, so it cannot unwind the drawing the
    // handler interrupted.
    void runPending();

    // What a screen finds when it arms its own keys: every key's handler and switch.
    struct Table {
        std::array<std::function<void()>, TrapKeyCount> handlers{};
        std::array<bool, TrapKeyCount> on{};
    };
    Table table() const;
    // Puts a table back; pending events of keys it switches off are dropped.
    void restore(const Table& t);

    bool pending(TrapKey key) const { return at(key).pending; }
    bool enabled(TrapKey key) const { return at(key).on; }

  private:
    struct Trap {
        std::function<void()> handler;
        bool on = false;
        bool pending = false;
        bool running = false;
    };
    Trap& at(TrapKey key) { return traps_[static_cast<std::size_t>(key)]; }
    const Trap& at(TrapKey key) const { return traps_[static_cast<std::size_t>(key)]; }

    std::array<Trap, TrapKeyCount> traps_{};
};

} // namespace platform
