#pragma once

#include <string>

namespace results {

// A quantity in three significant digits with its unit prefix: "2.51 kHz", "120 nF", "1.00 kΩ",
// "0.995 V" (volts stay volts down to 0.1 V, as a reading in volts is meant). "-" alone for a
// value that is not a finite number.
std::string withPrefix(double value, const char* unit);

// The readout's fields, UTF-8: "f = 2.51 kHz", "U2 = 5.36 V  (-5.4 dB)", "φ = -57.8°".
std::string frequencyField(double hertz);
std::string voltageField(double u2Volts, double gainDb);
std::string phaseField(double degrees);

} // namespace results
