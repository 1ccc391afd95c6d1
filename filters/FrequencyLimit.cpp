#include "filters/Dialogs.h"
#include "filters/LimitMessage.h"
#include "state/FilterCase.h"

namespace filters {

// The result diagrams end at 100 kHz.
void checkFrequencyLimit(state::Program& p, float fg) {
    if (fg > 100000.0F) {
        abandonWithLimit(p, "Frequenz zu groß -> Neue Eingabe !",
                         "Programm nur bis 100kHz ausgelegt.");
    }
}

} // namespace filters
