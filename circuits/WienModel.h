#pragma once

namespace circuits {

// The Wien network's five values (base units; Uges peak to peak), as the section starts them.
struct WienValues {
    float R1 = 10000.0F;
    float C1 = 1E-8F;
    float R2 = 10000.0F;
    float C2 = 1E-8F;
    float Uges = 24.0F;
};

// The network's answer at one frequency.
struct WienResponse {
    float U2 = 0;    // output voltage, Vss
    float phiU2 = 0; // phase of U2 against Uges, degrees: positive below fo, negative above
};

// U2 and phiU2 at f Hz, computed in single precision step by step as the on-screen procedure
// writes it (squares with pow, arctangents in radians), so the curves match what the screen
// teaches. Every value must be positive and f above 0.
WienResponse wienResponse(const WienValues& v, float f);

// 1 / (2 pi sqrt(R2 R1 C1 C2)) in Hz, not rounded.
float resonanceFrequency(const WienValues& v);
// fo rounded down to whole hertz: 1591 with the defaults. 0 once the exact fo is below 1 Hz.
float wienResonance(const WienValues& v);

// U2 at the whole-hertz fo the diagram marks (wienResonance). When fo has rounded down to 0 Hz,
// where the response has no value, U2 is taken at the exact fo instead, so the value field and
// the U2 limit still see the real peak.
float u2AtResonance(const WienValues& v, float fo);

} // namespace circuits
