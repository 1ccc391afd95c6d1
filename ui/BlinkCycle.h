#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/Keys.h"
#include "state/Program.h"
#include "ui/KeySets.h"

namespace ui {

// Where a prompt glyph goes and how it is drawn.
struct BlinkText {
    enum class Kind {
        Grid,  // printAt(row, column): opaque, in the current foreground colour
        Cell,  // drawCellText(row, column) in the slot's colour
        Pixel, // drawText(y, x) in the slot's colour, font and mode
    };
    Kind kind = Kind::Grid;
    int rowOrY = 0;
    int columnOrX = 0;
    int slot = 0; // Cell and Pixel only
    int font = 31;
    int mode = 0;
    std::string_view text;
};

// One step of a prompt's cycle: an optional glyph drawn, then a pause.
struct BlinkStep {
    std::optional<BlinkText> text;
    double seconds = 0;
};

// Reads a key (without waiting) at the start of each cycle, runs the cycle's steps and returns
// that key once the cycle it began has ended; a key typed during a cycle is answered only after
// the next one. Every pause is a check point. With `stop`, asked after every step, the blinking
// ends early once it says so, returning the key its cycle read ("" for none).
platform::KeyCode blinkUntilKey(state::Program& p, std::span<const BlinkStep> cycle,
                                const std::function<bool()>& stop = {});
// The same while the prompt names the keys it takes.
platform::KeyCode blinkUntilKey(state::Program& p, std::span<const BlinkStep> cycle, KeySet keys,
                                const std::function<bool()>& stop = {});

// The pixel-font prompt of the colour menu and the exit question: "?" in the first slot, 0.2 s,
// erased, "¿" in the second slot, 0.2 s, erased.
std::array<BlinkStep, 4> questionMarkCycle(int y, int x, int questionSlot, int invertedSlot);

} // namespace ui
