#pragma once

namespace wien {

// The five values of the Wien network, single precision in base units. The section sets them to
// these defaults on every entry.
struct WienValues {
    float R1 = 10000; // series resistor, ohm
    float C1 = 1E-8F; // series capacitor, farad
    float R2 = 10000; // parallel resistor, ohm
    float C2 = 1E-8F; // parallel capacitor, farad
    float Uges = 24;  // input voltage, volts peak to peak
};

} // namespace wien
