#include "explain/Explanation.h"

#include <cstdint>
#include <span>

#include "explain/Screens.h"
#include "explain/Sketch.h"
#include "state/ColourSlots.h"
#include "ui/DrawString.h"
#include "ui/NestedScreens.h"
#include "ui/NumberBadge.h"

namespace explain {
namespace {

namespace slot = state::slot;

constexpr int TextMode = 1;
constexpr std::uint16_t Dotted = 0xAAAA;

void clearPanel(state::Program& p, int colourSlot) {
    p.page.filledBox(1, 344, 638, 462, p.colour(colourSlot));
}

void drawLines(state::Program& p, std::span<const TextLine> lines) {
    for (const TextLine& line : lines) {
        p.page.drawText(line.y, line.x, p.colour(line.colourSlot), line.font, TextMode, line.text);
    }
}

// The digit is printed in the colour where the fill stops, so it stays on the slot-9 ground.
void drawBadge(state::Program& p, const Badge& badge) {
    // One step: a key handler in between could leave the digit in a colour the fill runs over.
    const platform::Page::StepGuard oneStep(p.page);
    ui::drawNumberBadge(p, badge.box, p.colour(badge.digitSlot), p.colour(badge.fillBorderSlot),
                        p.colour(slot::NumberBoxFill), p.colour(badge.outlineSlot));
}

// The DRAW colour from the diagram's slot, the blind move to its start and its arrows, as one
// step: no key handler may move the pen or change the DRAW colour in between.
void drawDiagram(state::Program& p, const Diagram& diagram) {
    const platform::Page::StepGuard oneStep(p.page);
    ui::drawString(p, "C=", {static_cast<double>(p.colour(diagram.colourSlot))});
    ui::drawString(p, diagram.move);
    ui::drawString(p, diagram.arrows);
}

void drawSketchFrame(state::Program& p, const Screen& s) {
    p.page.filledBox(369, 350, 605, 410, p.colour(s.sketchFillSlot));
    p.page.box(369, 350, 605, 410, p.colour(s.sketchOutlineSlot));
    const int grid = p.colour(slot::ResultFrame);
    for (const int x : {428, 487, 546}) {
        p.page.line(x, 350, x, 410, grid, Dotted);
    }
    for (int y = 356; y <= 404; y += 6) {
        p.page.line(369, y, 605, y, grid, Dotted);
    }
}

void drawSketchStep(state::Program& p, const Screen& s, SketchStep step) {
    switch (step) {
    case SketchStep::Curves:
        if (state::isLcKind(s.kind)) {
            drawLcSketch(p, s.kind);
        } else {
            drawFirstOrderSketch(p, s.kind, s.sketchPhaseSlot);
        }
        return;
    case SketchStep::Mark:
        p.page.line(s.mark.x, 348, s.mark.x, s.mark.bottomY, p.colour(s.mark.colourSlot), Dotted);
        return;
    case SketchStep::FrequencyText:
        p.page.drawText(415, 365, p.colour(slot::MainText), 32, TextMode, s.frequencyText);
        return;
    case SketchStep::CurveLabels:
        for (const CurveLabel& label : s.curveLabels) {
            drawLines(p, std::span(&label.text, 1));
            p.page.line(label.x1, label.y1, label.x2, label.y2);
        }
        return;
    }
}

void drawSeparator(state::Program& p, const Separator& separator) {
    if (separator.throughForeground) {
        p.page.setColour(p.colour(separator.colourSlot));
        p.page.line(0, 463, 639, 463);
    } else {
        p.page.line(0, 463, 639, 463, p.colour(separator.colourSlot));
    }
}

void drawScreen(state::Program& p, const Screen& s) {
    clearPanel(p, s.panelSlotAtStart);
    drawBadge(p, s.badge);
    // Behind the filter's name in the first line.
    p.page.box(44, 346, s.highlightX2, 360, p.colour(slot::ExplainTitleOutline));
    p.page.filledBox(45, 347, s.highlightX2 - 1, 359, p.colour(slot::ExplainTitleFill));
    p.page.setColour(p.colour(s.foregroundSlot));
    drawLines(p, s.texts);

    drawDiagram(p, s.diagram);
    drawLines(p, s.diagram.labels);

    drawSketchFrame(p, s);
    for (const SketchStep step : s.sketchOrder) {
        drawSketchStep(p, s, step);
    }
    drawLines(p, s.axisLabels);
    drawLines(p, s.formulas);
    drawSeparator(p, s.separator);
}

} // namespace

void showExplanation(state::Program& p, state::FilterKind kind) {
    const Screen& s = explanationScreen(kind);
    const int interruptedForeground = p.page.foreground();
    // Another panel screen opened over this one clears the panel when it ends: this one is then
    // drawn again and waits on, instead of waiting under a blank panel.
    for (;;) {
        const ui::NestedScreenWatch nested(p);
        drawScreen(p, s);
        if (waitForKeyPrompt(p, [&nested] { return nested.screenRan(); })) {
            break;
        }
    }
    clearPanel(p, s.panelSlotAtEnd);
    // The interrupted code goes on in its own foreground colour: slot 4 for the menu's prompt,
    // the numbered boxes' colour while the menu prints their digits (in slot 4 the boxes' fill
    // would run over them).
    p.page.setColour(interruptedForeground);
}

} // namespace explain
