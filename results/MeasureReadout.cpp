/*
 * Writes the readout fields onto a freshly restored band, so a shorter text leaves no remains of a
 * longer one.
 */
#include "results/MeasureReadout.h"

namespace results {

void MeasureReadout::show(platform::Page& page, const ReadoutTexts& texts, int cursorColour,
                          int textColour) {
    band_.restore(page.painter());
    // The order must match ReadoutFieldX; index 0 takes the cursor colour.
    const std::array<const std::string*, 4> fields = {&texts.frequency, &texts.voltage,
                                                      &texts.phase, &texts.tuned};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        page.drawText(ReadoutTextY, ReadoutFieldX[i], i == 0 ? cursorColour : textColour,
                      ReadoutFont, 1, *fields[i]);
    }
}

} // namespace results
