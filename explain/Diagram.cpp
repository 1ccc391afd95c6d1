/*
 * Plays a diagram's colour, start move and arrows through the DRAW interpreter in that order,
 * since each string relies on the colour and pen position left by the one before.
 */
#include "explain/Diagram.h"

#include <string_view>

namespace explain {

std::optional<graphics::DrawError> drawDiagram(shell::Program& p, const Diagram& diagram) {
    const graphics::Page::StepGuard oneStep(p.page);
    // "C=" takes the slot's value as a variable reference.
    if (auto error =
            p.draw.run(p.page, "C=", {static_cast<double>(p.colour(diagram.colourSlot))})) {
        return error;
    }
    for (const std::string_view text : {diagram.move, diagram.arrows}) {
        if (auto error = p.draw.run(p.page, text)) {
            return error;
        }
    }
    return std::nullopt;
}

} // namespace explain
