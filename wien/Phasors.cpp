/*
 * Draws both diagrams with a zero origin, since their tables hold page coordinates.
 */
#include "wien/Phasors.h"

#include "wien/PhasorFigures.h"

namespace wien {

void drawWienPhasors(state::Program& p) {
    figure::drawFigures(p, {{phasor::VoltageDiagram, {}}, {phasor::ImpedanceDiagram, {}}});
}

} // namespace wien
