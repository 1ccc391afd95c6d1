#pragma once

#include <optional>
#include <string_view>

#include "state/FilterCase.h"

namespace filters {

// One row of the prefix table: an entry text accepted for a quantity in a dialog.
struct PrefixRow {
    std::string_view exponent; // appended to the number text: "E3", "E-9", ...
    std::string_view stored;   // the prefix text kept for display ("u" is kept as "µ")
};

// The row for an entry text, compared whole and case-sensitive; nothing for an unlisted one.
std::optional<PrefixRow> prefixRow(state::Dialog d, state::Quantity q, std::string_view entry);

// Display divisor and prefix of a computed C, R or L, chosen by its size.
struct ComputedPrefix {
    float divisor = 1.0F;
    std::string_view prefix;
};
ComputedPrefix computedPrefix(state::Quantity q, float value);

// The prefix chosen by size when the number over its divisor fits `format`, otherwise the next
// larger prefix of the quantity that lets it fit (M for megohms); nothing when even the largest
// leaves the number too wide, or it is no number at all.
std::optional<ComputedPrefix> fittingPrefix(state::Quantity q, float value,
                                            std::string_view format);

// The prefix a typed value is shown with: the typed one (its divisor given) when the number fits
// `format`, otherwise the next larger prefix of the quantity that lets it fit (k for hertz);
// nothing when even the largest leaves the number too wide.
std::optional<ComputedPrefix> fittingPrefixFrom(state::Quantity q, float value, float typedDivisor,
                                                std::string_view format);

} // namespace filters
