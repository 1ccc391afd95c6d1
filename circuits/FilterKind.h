#pragma once

#include <optional>

namespace circuits {

// The filter a menu number from 1 to 6 names.
enum class FilterKind { RcLowPass = 1, RcHighPass, RlLowPass, RlHighPass, LcLowPass, LcHighPass };

constexpr bool isRcKind(FilterKind k) {
    return k == FilterKind::RcLowPass || k == FilterKind::RcHighPass;
}
constexpr bool isRlKind(FilterKind k) {
    return k == FilterKind::RlLowPass || k == FilterKind::RlHighPass;
}
constexpr bool isLcKind(FilterKind k) {
    return k == FilterKind::LcLowPass || k == FilterKind::LcHighPass;
}
constexpr bool isHighPass(FilterKind k) {
    return k == FilterKind::RcHighPass || k == FilterKind::RlHighPass ||
           k == FilterKind::LcHighPass;
}
// The menu number, 1 to 6.
constexpr int menuNumber(FilterKind k) {
    return static_cast<int>(k);
}
// The filter of menu number 1 to 6; nothing for any other number.
constexpr std::optional<FilterKind> filterKindOf(int number) {
    if (number < 1 || number > 6) {
        return std::nullopt;
    }
    return static_cast<FilterKind>(number);
}

// Where an LC filter's -3 dB frequency lies against the result diagram's 10 Hz to 100 kHz: a
// frequency outside it, or one the scan did not reach, gets no mark.
enum class CutoffPlace { InDiagram, BelowDiagram, AboveDiagram };

} // namespace circuits
