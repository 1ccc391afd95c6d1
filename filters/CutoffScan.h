#pragma once

#include "state/FilterValues.h"

namespace filters {

// The sums of the LC damping-resistor step, kept apart from the page so that tables can test them.
// All in single precision, products left to right with 2 * pi first, as the dialog shows them.

// fres, f = fres, XL at fres and RvIdeal = sqrt(2) * XL, from C and L.
void computeResonance(state::FilterValues& v, float pi);

// False when C, L, fres, XL or RvIdeal is not a positive finite number, 2 * fres overflows or
// RvIdeal is too small to carry a finite current: the scans and the result screen could then
// only divide by zero or wander off.
bool resonanceUsable(const state::FilterValues& v);

// fres / 1500 rounded down to whole hertz, at least 1.
float scanStepHz(float fresHz);

// The nominal 10 V drive the scan and the damping check work with: U1, Ug, UgMilli, I, Ures.
void setNominalDrive(state::FilterValues& v, float pi);

// Ug, I and Ures for the user's U1 (after the scan).
void setDrive(state::FilterValues& v, float pi);

// True when R is a positive finite resistance that gives a finite current and Ures at 10 V.
bool dampingResistorUsable(const state::FilterValues& v, float pi);

// 0.9 * Ug > Ures: the resonance no longer reaches the -3 dB level, the curve is too flat.
bool dampingTooLarge(const state::FilterValues& v);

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

struct ScanResult {
    ScanStop stop = ScanStop::Reached;
    long steps = 0;         // frequencies evaluated
    bool backwards = false; // the output was below Ug from the first frequency on
    state::CutoffPlace place = state::CutoffPlace::InDiagram;
};

// The -3 dB scans over fres/2 + n * fStep upwards (output across C) and 2 * fres - n * fStep
// downwards (output across L), n >= 1, comparing whole millivolts in 32 bits, to the first
// frequency at which the output has fallen to Ug. An over-damped circuit is below Ug already at
// the first frequency: its crossing lies on the other side, and the scan goes back from there in
// the same steps to the last frequency still at or below Ug, no further than the diagram's edge.
// They read R, L, C, fres, fStep, U1 and UgMilli and leave fg with fgPlace, f, XL, negXc, Z, I
// and the scan value of fg; a frequency whose values are not usable is never stored.
ScanResult scanCutoffLowPass(state::FilterValues& v, float pi);
ScanResult scanCutoffHighPass(state::FilterValues& v, float pi);

} // namespace filters
