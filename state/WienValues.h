#pragma once

namespace state {

// The Wien section's five values (base units; Uges peak to peak), reset on every entry.
struct WienValues {
    float R1 = 10000.0F;
    float C1 = 1E-8F;
    float R2 = 10000.0F;
    float C2 = 1E-8F;
    float Uges = 24.0F;
};

} // namespace state
