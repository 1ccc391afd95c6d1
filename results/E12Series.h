#pragma once

#include <optional>

namespace results {

// The E12 series, 1.0 1.2 1.5 ... 8.2 in every decade. From a value of the series a step goes to
// its neighbour; from one between two of them (a computed 138.23 ohm) Up goes to the next above,
// Down to the next below. Nothing for a value that is not a positive finite number.
enum class StepDirection { Up, Down };
std::optional<double> e12Step(double value, StepDirection direction);

} // namespace results
