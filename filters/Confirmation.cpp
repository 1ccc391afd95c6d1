#include "filters/Dialogs.h"
#include "filters/FilterValues.h"
#include "filters/ValueEntry.h"
#include "shell/ColourSlots.h"

namespace filters {

void confirmValues(shell::Program& p) {
    p.page.drawText(466, 10, p.colour(shell::slot::ConfirmQuestion), 31, 1, "Recht so j/n");
    if (waitKeyBlinking(p, BlinkPrompt::Confirm) == "n") {
        throw Abandon{};
    }
}

} // namespace filters
