/*
 * Scales typed numbers to base units and lets the range checks of the value texts decide whether
 * they are accepted, so "5.6" becomes 5600 ohm.
 */
#include "wien/WienTypedValues.h"

#include "graphics/NumberFormat.h"
#include "wien/WienFormats.h"

namespace wien {

std::optional<float> typedResistance(std::string_view line) {
    const float R = 1000.0F * graphics::leadingNumber(line);
    if (!resistanceShown(R)) {
        return std::nullopt;
    }
    return R;
}

TypedCapacitance typedCapacitance(std::string_view line) {
    if (line.empty()) {
        return {};
    }
    const float n = graphics::leadingNumber(line);
    float C = 0;
    // The unit is checked before the range: "0" without a letter keeps the old value, while "0n"
    // ends the entry.
    if (line.back() == 'u') {
        C = n * 1E-6F;
    } else if (line.back() == 'n') {
        C = n * 1E-9F;
    } else {
        return {TypedCapacitance::Meaning::Keep, 0};
    }
    if (!capacitanceShown(C)) {
        return {};
    }
    return {TypedCapacitance::Meaning::Set, C};
}

TypedVoltage typedVoltage(std::string_view line) {
    const float Uges = graphics::leadingNumber(line);
    if (!voltageShown(Uges)) {
        return {0.0F, true};
    }
    return {Uges, false};
}

} // namespace wien
