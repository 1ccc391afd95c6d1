#pragma once

#include "circuits/FilterKind.h"

namespace circuits {

// The sums of the LC damping-resistor step, apart from any page so that tables can test them.
// All in single precision, products left to right with 2 * pi first, as the dialog shows them.

// An LC filter in base units; R is the damping resistor Rv.
struct LcCircuit {
    float R = 0, C = 0, L = 0;
};

// The resonance of C and L: fres, XL at fres and the ideal damping resistor sqrt(2) * XL.
struct Resonance {
    float fres = 0;
    float XL = 0;
    float RvIdeal = 0;
};
Resonance resonanceOf(float C, float L, float pi);

// False when C, L, fres, XL or RvIdeal is not a positive finite number, 2 * fres overflows or
// RvIdeal is too small to carry a finite current: the scans and the result screen could then
// only divide by zero or wander off.
bool resonanceUsable(float C, float L, const Resonance& r);

// fres / 1500 rounded down to whole hertz, at least 1.
float scanStepHz(float fresHz);

// A drive of U1 volts: the -3 dB level Ug (also in millivolts), the current at resonance and
// the voltage Ures across L and C there.
struct Drive {
    float U1 = 0, Ug = 0, UgMilli = 0, I = 0, Ures = 0;
};
Drive driveOf(float U1, const LcCircuit& c, float fres, float pi);
// The nominal 10 V drive the scan and the damping check work with.
Drive nominalDrive(const LcCircuit& c, float fres, float pi);

// True when R is a positive finite resistance that gives a finite current and Ures at 10 V.
bool dampingResistorUsable(const LcCircuit& c, float fres, float pi);

// 0.9 * Ug > Ures: the resonance no longer reaches the -3 dB level, the curve is too flat.
bool dampingTooLarge(const Drive& d);

// Why a scan stopped.
enum class ScanStop {
    Reached,            // the output crossed Ug in whole millivolts
    FrequencyNotUsable, // the next frequency would be 0, negative or not finite
    VoltageNotFinite,   // the output voltage there is not a finite number
    StepLimit,          // MaxScanSteps frequencies tried without reaching Ug
    DiagramEdge,        // the scan back passed 10 Hz or 100 kHz without the output crossing Ug
};

// A bound far beyond any real scan (a few thousand steps), so that no typed value can hang it.
inline constexpr long MaxScanSteps = 2'000'000;

// The frequency axis of the result diagrams.
inline constexpr float DiagramLowHz = 10.0F;
inline constexpr float DiagramHighHz = 100000.0F;

// What a scan works on: the circuit, its resonance, the step and the drive (U1, UgMilli).
struct ScanInput {
    LcCircuit circuit;
    float fres = 0;
    float fStep = 0;
    float U1 = 0;
    float UgMilli = 0;
};

// The circuit's values at one frequency of a scan; U is the output voltage.
struct ScanPoint {
    float f = 0, XL = 0, negXc = 0, Z = 0, I = 0, U = 0;
};

struct ScanResult {
    ScanStop stop = ScanStop::Reached;
    long steps = 0;         // frequencies evaluated
    bool backwards = false; // the output was below Ug from the first frequency on
    CutoffPlace place = CutoffPlace::InDiagram;
    bool found = false; // some frequency was usable; fg and `at` are then the last one kept
    float fg = 0;
    ScanPoint at;
};

// The -3 dB scans over fres/2 + n * fStep upwards (output across C) and 2 * fres - n * fStep
// downwards (output across L), n >= 1, comparing whole millivolts in 32 bits, to the first
// frequency at which the output has fallen to Ug. An over-damped circuit is below Ug already at
// the first frequency: its crossing lies on the other side, and the scan goes back from there in
// the same steps to the last frequency still at or below Ug, no further than the diagram's edge.
// A frequency whose values are not usable is never kept.
ScanResult scanCutoffLowPass(const ScanInput& in, float pi);
ScanResult scanCutoffHighPass(const ScanInput& in, float pi);
// The scan an LC filter of this kind takes at drive d, in the steps fres gives.
ScanResult scanCutoffOf(FilterKind kind, const LcCircuit& c, float fres, const Drive& d, float pi);

} // namespace circuits
