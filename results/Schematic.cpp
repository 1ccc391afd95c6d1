#include "results/Schematic.h"
#include "ui/DrawString.h"

#include <cstddef>

#include "graphics/SafeRound.h"
#include "results/SchematicKinds.h"
#include "state/ColourSlots.h"

namespace results {

namespace {

constexpr double TerminalRadius = 3.0;
constexpr int InputX = 40;
constexpr int UpperY = 20;
constexpr int LowerY = 87;

// Far enough out that every offset still fits the page's 16-bit pen, and nothing can show.
constexpr double OriginLimit = 16000.0;
constexpr double CellLimit = 1000.0;

} // namespace

void drawSchematic(state::Program& p, state::FilterKind kind, const SchematicPlacement& placement) {
    if (state::menuNumber(kind) < 1 ||
        state::menuNumber(kind) > static_cast<int>(schematic::Kinds.size())) {
        return;
    }
    const auto labelRow = graphics::roundHalfEven(placement.labelRow, CellLimit);
    const auto labelColumn = graphics::roundHalfEven(placement.labelColumn, CellLimit);
    if (!graphics::roundHalfEven(placement.originX, OriginLimit) ||
        !graphics::roundHalfEven(placement.originY, OriginLimit) || !labelRow || !labelColumn) {
        return;
    }
    const schematic::Kind& k =
        schematic::Kinds[static_cast<std::size_t>(state::menuNumber(kind) - 1)];
    const double ox = placement.originX;
    const double oy = placement.originY;
    platform::Page& page = p.page;
    const int wires = p.colour(state::slot::Wires);

    // One step: a key handler must not move the pen between the terminal and the wires that
    // start from it, nor change the foreground colour halfway through.
    const platform::Page::StepGuard oneStep(page);

    // The DRAW strings start from the pen the upper input terminal leaves at its centre.
    page.circle(ox + InputX, oy + UpperY, TerminalRadius);
    ui::drawString(p, "C=", {static_cast<double>(wires)});
    ui::drawString(p, k.upperWire);
    ui::drawString(p, k.shunt);
    ui::drawString(p, k.lowerWire);

    page.circle(ox + InputX, oy + LowerY, TerminalRadius);
    page.circle(ox + k.outputX, oy + UpperY, TerminalRadius);
    page.circle(ox + k.outputX, oy + LowerY, TerminalRadius);

    for (const int y : {UpperY, LowerY}) {
        page.box(ox + k.junctionX - 1, oy + y - 1, ox + k.junctionX + 1, oy + y + 1);
    }

    if (k.inductorFill) {
        page.floodFill(ox + k.inductorFill->x, oy + k.inductorFill->y, wires, wires);
    }

    // Without a line end: the cursor must not wander onto the next row and scroll the page.
    for (const schematic::Label& label : k.labels) {
        if (label.text.empty()) {
            break;
        }
        page.printAt(*labelRow + label.rowOffset, *labelColumn + label.columnOffset, label.text,
                     graphics::LineEnd::No);
    }
}

} // namespace results
