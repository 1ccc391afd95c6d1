#pragma once

#include "state/FilterCase.h"
#include "ui/KeySets.h"

namespace filters {

// The keys a prefix entry offers: the prefixes the quantity's table lists in that dialog.
ui::KeySet prefixKeys(state::Dialog d, state::Quantity q);

} // namespace filters
