#pragma once

#include <optional>

namespace circuits {

// The formulas of the RC and RL dialogs in single precision, products left to right with 2·π
// formed first, since the displayed digits depend on that order. Nothing when the formula would
// divide by zero or its result is not a finite single: typed values can be 0 or absurd.
std::optional<float> rcCutoff(float pi, float R, float C);       // 1 / (2·π·R·C)
std::optional<float> rcCapacitance(float pi, float R, float fg); // 1 / (2·π·R·fg)
std::optional<float> rcResistance(float pi, float fg, float C);  // 1 / (2·π·fg·C)
std::optional<float> rlCutoff(float pi, float R, float L);       // R / (2·π·L)
std::optional<float> rlInductance(float pi, float R, float fg);  // R / (2·π·fg)
std::optional<float> rlResistance(float pi, float L, float fg);  // 2·π·L·fg

// L or C of an LC filter from its resonance frequency and the other one: 1 / ((2·π·fg)² · other),
// the square as a product. Not checked: the dialog refuses what is not a positive finite value.
float lcFromResonance(float pi, float fg, float other);

} // namespace circuits
