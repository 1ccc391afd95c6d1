/*
 * Draws three tables in order; the captions alone ignore `origin`, and the arrows' table sets the
 * final foreground colour.
 */
#include "wien/Oscillator.h"

#include "wien/OscillatorFigure.h"

namespace wien {

void drawWienOscillator(state::Program& p, figure::Origin origin) {
    figure::drawFigures(p, {{oscillator::Schematic, origin},
                            {oscillator::Captions, {}},
                            {oscillator::VoltageArrows, origin}});
}

} // namespace wien
