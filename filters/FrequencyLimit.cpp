#include "filters/Dialogs.h"
#include "filters/LimitMessage.h"
#include "state/FilterValues.h"

namespace filters {

// The result diagrams end at 100 kHz.
void checkFrequencyLimit(state::Program& p) {
    if (p.filter.fg > 100000.0F) {
        abandonWithLimit(p, "Frequenz zu groß -> Neue Eingabe !",
                         "Programm nur bis 100kHz ausgelegt.");
    }
}

} // namespace filters
