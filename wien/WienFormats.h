#pragma once

#include <string>

namespace wien {

// The value texts of the Wien screen, right-aligned in their fields and never wider than the
// format of their row: a value that would round up out of its row is shown by the next one.
// Resistance: "470Ω", "5.6kΩ", "10kΩ" (9.96 kohm too), " 1.5MΩ", "120MΩ"; below 100 ohm "47Ω"
// from 10 ohm, "4.7Ω" below.
std::string formatResistance(float r);
// " 1.5nF" below 10 nF, "10nF" up to 99 nF, "220nF" from 99 nF, "1.5µF" from 1 µF, "47µF" from
// 10 µF.
std::string formatCapacitance(float c);
// "24.0Vss".
std::string formatVoltage(float u);
// fo after "fo=": "723Hz", " 1.59kHz", "159.2kHz" beyond the axis, and so on in MHz and GHz.
std::string formatFrequency(float fo);

// Whether a value's text fits its field and shows more than zero: from 0.05 ohm ("0.1Ω") up
// to 999 Mohm, from 0.05 nF (" 0.1nF") up to 999 µF, Uges from 0 up to 99.9 Vss. The typed entry
// refuses, and the stepping keys never make, a value outside.
bool resistanceShown(float r);
bool capacitanceShown(float c);
bool voltageShown(float u);

} // namespace wien
