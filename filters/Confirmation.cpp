#include "filters/Dialogs.h"
#include "filters/ValueEntry.h"
#include "state/ColourSlots.h"
#include "state/FilterCase.h"
#include "ui/KeySets.h"

namespace filters {

void confirmValues(state::Program& p) {
    p.page.drawText(466, 10, p.colour(state::slot::ConfirmQuestion), 31, 1, "Recht so j/n");
    const ui::ShownKeys keys(p, ui::KeySet::YesNo);
    if (waitKeyBlinking(p, DialogPrompt::Confirm) == "n") {
        // The menu that resumes keeps its bottom bar: the question must not stay in it.
        p.page.filledBox(1, 464, 190, 478, p.colour(state::slot::BottomBar));
        throw state::Abandon{};
    }
}

} // namespace filters
