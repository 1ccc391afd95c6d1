/*
 * Runs a prompt's draw-and-pause steps in a loop that polls for a key once per pass, and builds
 * the cycle that alternates two question marks at one spot. Each step's glyph goes to the page
 * call its kind selects, then the machine's delay runs. The overload with a key set puts up that
 * set's key bar and hands over to the plain loop.
 */
#include "ui/BlinkCycle.h"

namespace ui {
namespace {

constexpr double PhaseSeconds = 0.2;

void draw(state::Program& p, const BlinkText& t) {
    switch (t.kind) {
    case BlinkText::Kind::Grid:
        p.page.printAt(t.rowOrY, t.columnOrX, t.text);
        return;
    case BlinkText::Kind::Cell:
        p.page.drawCellText(t.rowOrY, t.columnOrX, p.colour(t.slot), t.text);
        return;
    case BlinkText::Kind::Pixel:
        p.page.drawText(t.rowOrY, t.columnOrX, p.colour(t.slot), t.font, t.mode, t.text);
        return;
    }
}

} // namespace

platform::KeyCode blinkUntilKey(state::Program& p, std::span<const BlinkStep> cycle,
                                const std::function<bool()>& stop) {
    for (;;) {
        platform::KeyCode key = p.machine.readKey();
        for (const BlinkStep& step : cycle) {
            if (step.text) {
                draw(p, *step.text);
            }
            // The pause precedes the stop question, so even a stop that is true from the start
            // lets the first step be drawn and timed.
            p.machine.delay(step.seconds);
            if (stop && stop()) {
                return key;
            }
        }
        if (!key.empty()) {
            return key;
        }
    }
}

platform::KeyCode blinkUntilKey(state::Program& p, std::span<const BlinkStep> cycle, KeySet keys,
                                const std::function<bool()>& stop) {
    // Must be a named local: its destructor puts the earlier key bar back only after the loop has
    // returned or thrown.
    const ShownKeys shown(p, keys);
    return blinkUntilKey(p, cycle, stop);
}

std::array<BlinkStep, 4> questionMarkCycle(int y, int x, int questionSlot, int invertedSlot) {
    using Kind = BlinkText::Kind;
    const int erase = state::slot::Background;
    // Each glyph is erased by drawing the same glyph again in the background slot with no pause,
    // so one pass lasts 2 × 0.2 = 0.4 s.
    return {{
        {BlinkText{Kind::Pixel, y, x, questionSlot, 31, 0, "?"}, PhaseSeconds},
        {BlinkText{Kind::Pixel, y, x, erase, 31, 0, "?"}, 0},
        {BlinkText{Kind::Pixel, y, x, invertedSlot, 31, 0, "¿"}, PhaseSeconds},
        {BlinkText{Kind::Pixel, y, x, erase, 31, 0, "¿"}, 0},
    }};
}

} // namespace ui
