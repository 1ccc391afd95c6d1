#include "filters/Dialogs.h"
#include "state/FilterValues.h"

namespace filters {

// The result diagrams end at 100 kHz.
void checkFrequencyLimit(state::Program& p) {
    if (p.filter.fg > 100000.0F) {
        p.page.printAt(23, 35, "Frequenz zu groß -> Neue Eingabe !");
        p.page.printAt(24, 35, "Programm nur bis 100kHz ausgelegt.");
        // The menu panel is redrawn over the two lines at once; give the user time to read them.
        p.machine.delay(1.0);
        throw state::Abandon{};
    }
}

} // namespace filters
