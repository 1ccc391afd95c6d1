#include "wien/WienTypedValues.h"

#include <cmath>

#include "graphics/NumberFormat.h"

namespace wien {
namespace {

constexpr float LowestOhm = 1E-3F;
constexpr float HighestOhm = 1E12F;
constexpr float LowestFarad = 1E-15F;
constexpr float HighestFarad = 1E3F;
constexpr float HighestVss = 1E6F;

bool within(float value, float lowest, float highest) {
    return std::isfinite(value) && value >= lowest && value <= highest;
}

} // namespace

std::optional<float> typedResistance(std::string_view line) {
    const float R = 1000.0F * graphics::leadingNumber(line);
    if (!within(R, LowestOhm, HighestOhm)) {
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
    if (line.back() == 'u') {
        C = n * 1E-6F;
    } else if (line.back() == 'n') {
        C = n * 1E-9F;
    } else {
        return {TypedCapacitance::Meaning::Keep, 0};
    }
    if (!within(C, LowestFarad, HighestFarad)) {
        return {};
    }
    return {TypedCapacitance::Meaning::Set, C};
}

float typedVoltage(std::string_view line) {
    const float Uges = graphics::leadingNumber(line);
    return within(Uges, 0, HighestVss) ? Uges : 0.0F;
}

} // namespace wien
