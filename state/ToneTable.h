#pragma once

namespace state {

// The notes all signals are made of (Hz); sounded rounded to whole hertz, halves to even.
struct ToneTable {
    float A4 = 440.0F;
    float C5 = 523.25F;
    float E5 = 659.26F;
    float F5 = 698.46F;
    float G5 = 783.99F;
    float C6 = 1046.5F;
};

} // namespace state
