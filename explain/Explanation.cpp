#include "explain/Explanation.h"

#include <span>
#include <string>

#include "explain/Diagram.h"
#include "explain/Screens.h"
#include "shell/ColourSlots.h"

namespace explain {
namespace {

namespace slot = shell::slot;

constexpr int TextMode = 1;
constexpr std::uint16_t Dotted = 0xAAAA;

void clearPanel(shell::Program& p, int colourSlot) {
    p.page.filledBox(1, 344, 638, 462, p.colour(colourSlot));
}

void drawLines(shell::Program& p, std::span<const TextLine> lines) {
    for (const TextLine& line : lines) {
        p.page.drawText(line.y, line.x, p.colour(line.colourSlot), line.font, TextMode, line.text);
    }
}

// The digit is printed in the colour where the fill stops, so it stays on the slot-9 ground.
void drawBadge(shell::Program& p, const Badge& badge) {
    // One step: a key handler in between could leave the digit in a colour the fill runs over.
    const graphics::Page::StepGuard oneStep(p.page);
    const int fill = p.colour(slot::NumberBoxFill);
    const int border = p.colour(badge.fillBorderSlot);
    p.page.setColour(p.colour(badge.digitSlot));
    p.page.printAt(23, 2, badge.digit);
    p.page.box(1, 349, 21, 369, p.colour(badge.outlineSlot));
    p.page.floodFill(2, 352, fill, border);
    if (badge.fillsCounter) {
        p.page.floodFill(badge.counterX, badge.counterY, fill, border);
    }
}

void drawSketchFrame(shell::Program& p, const Screen& s) {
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

void drawSketchStep(shell::Program& p, const Screen& s, SketchStep step) {
    switch (step) {
    case SketchStep::Curves:
        s.drawCurves(p);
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

void drawSeparator(shell::Program& p, const Separator& separator) {
    if (separator.throughForeground) {
        p.page.setColour(p.colour(separator.colourSlot));
        p.page.line(0, 463, 639, 463);
    } else {
        p.page.line(0, 463, 639, 463, p.colour(separator.colourSlot));
    }
}

} // namespace

void showExplanation(shell::Program& p, int kind) {
    if (kind < 1 || kind > 6) {
        return;
    }
    const Screen& s = explanationScreen(kind);
    const int interruptedForeground = p.page.foreground();
    clearPanel(p, s.panelSlotAtStart);
    drawBadge(p, s.badge);
    // Behind the filter's name in the first line.
    p.page.box(44, 346, s.highlightX2, 360, p.colour(slot::ExplainTitleOutline));
    p.page.filledBox(45, 347, s.highlightX2 - 1, 359, p.colour(slot::ExplainTitleFill));
    p.page.setColour(p.colour(s.foregroundSlot));
    drawLines(p, s.texts);

    // The interpreter stops at a fault; the strings are checked where they are written down.
    (void)drawDiagram(p, s.diagram);
    drawLines(p, s.diagram.labels);

    drawSketchFrame(p, s);
    for (const SketchStep step : s.sketchOrder) {
        drawSketchStep(p, s, step);
    }
    drawLines(p, s.axisLabels);
    drawLines(p, s.formulas);
    drawSeparator(p, s.separator);

    waitForKeyPrompt(p);
    clearPanel(p, s.panelSlotAtEnd);
    // The interrupted code goes on in its own foreground colour: slot 4 for the menu's prompt,
    // the numbered boxes' colour while the menu prints their digits (in slot 4 the boxes' fill
    // would run over them).
    p.page.setColour(interruptedForeground);
}

} // namespace explain
