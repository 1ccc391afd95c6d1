/*
 * Chooses the offered keys by quantity; only for L does the dialog matter, because the prefix
 * table accepts "n" in RL but not in LC.
 */
#include "filters/PrefixKeys.h"

namespace filters {

ui::KeySet prefixKeys(state::Dialog d, state::Quantity q) {
    switch (q) {
    case state::Quantity::R:
        return ui::KeySet::PrefixR;
    case state::Quantity::C:
        return ui::KeySet::PrefixC;
    case state::Quantity::L:
        return d == state::Dialog::LC ? ui::KeySet::PrefixLLc : ui::KeySet::PrefixLRl;
    case state::Quantity::fg:
        break;
    }
    return ui::KeySet::PrefixFg;
}

} // namespace filters
