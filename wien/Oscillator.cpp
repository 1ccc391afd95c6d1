#include "wien/Oscillator.h"

#include "wien/OscillatorFigure.h"

namespace wien {

void drawWienOscillator(state::Program& p) {
    const figure::Origin origin{p.placement.originX, p.placement.originY};
    figure::drawFigures(p, {{oscillator::Schematic, origin},
                            {oscillator::Captions, {}},
                            {oscillator::VoltageArrows, origin}});
}

} // namespace wien
