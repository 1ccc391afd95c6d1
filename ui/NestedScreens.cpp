/*
 * Replaces each installed panel-screen handler with a wrapper that runs it, notes that it ran and
 * redraws if asked.
 */
#include "ui/NestedScreens.h"

#include <cstddef>
#include <functional>
#include <utility>

namespace ui {

NestedScreenWatch::NestedScreenWatch(state::Program& p, std::function<void()> drawAgain)
    : drawAgain_(std::move(drawAgain)), found_(p.machine) {
    // The table is copied before any handler is replaced, so each wrapper calls the handler that
    // was there before. Keys without a handler stay without one.
    const platform::KeyTraps::Table table = p.machine.keyTrapTable();
    for (const platform::TrapKey key : PanelScreenKeys) {
        std::function<void()> screen = table.handlers[static_cast<std::size_t>(key)];
        if (screen) {
            // The wrapper captures this, so it must not outlive the watch: found_ is declared last
            // and therefore destroyed first, while drawAgain_ still exists.
            p.machine.setKeyHandler(key, [this, screen] {
                screen();
                ran_ = true;
                if (drawAgain_) {
                    drawAgain_();
                }
            });
        }
    }
}

} // namespace ui
