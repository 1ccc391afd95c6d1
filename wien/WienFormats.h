#pragma once

#include <string>

namespace wien {

// The value texts of the Wien screen, right-aligned in their fields: "470Ω", "5.6kΩ", "10kΩ",
// " 1.5MΩ". Below 100 ohm: "47Ω" from 10 ohm, " 4.7Ω" below.
std::string formatResistance(float r);
// " 1.5nF" below 10 nF, "10nF" up to 99 nF, "220nF" from 99 nF, "1.5µF" from 1 µF.
std::string formatCapacitance(float c);
// "24.0Vss".
std::string formatVoltage(float u);

} // namespace wien
