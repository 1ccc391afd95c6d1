/*
 * Computes output voltage, gain and phase at one frequency by reducing each filter kind to a
 * series and a shunt impedance.
 */
#include "circuits/CircuitReading.h"

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace circuits {

Reading readingAt(const Circuit& c, double hertz) {
    using Complex = std::complex<double>;
    const double omega = 2.0 * std::numbers::pi * hertz;
    const Complex zC = 1.0 / Complex(0.0, omega * c.C);
    const Complex zL(0.0, omega * c.L);
    const Complex zR(c.R, 0.0);
    Complex shunt;
    Complex series;
    switch (c.kind) {
    case FilterKind::RcLowPass:
        series = zR, shunt = zC;
        break;
    case FilterKind::RcHighPass:
        series = zC, shunt = zR;
        break;
    case FilterKind::RlLowPass:
        series = zL, shunt = zR;
        break;
    case FilterKind::RlHighPass:
        series = zR, shunt = zL;
        break;
    case FilterKind::LcLowPass:
        // The damping resistor belongs to the series branch, so the output is taken across the
        // capacitor alone.
        series = zR + zL, shunt = zC;
        break;
    case FilterKind::LcHighPass:
        series = zR + zC, shunt = zL;
        break;
    }
    const Complex divider = shunt / (series + shunt);
    const double gain = std::abs(divider);
    if (!std::isfinite(gain)) {
        constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
        return {NaN, NaN, NaN};
    }
    // An RC low-pass of 1 kΩ and 100 nF at 1591.5 Hz has a divider of about 0.5 - 0.5j: 10 V gives
    // 7.07 V, -3.01 dB and -45 degrees.
    return {gain * c.U1, 20.0 * std::log10(gain), std::arg(divider) * 180.0 / std::numbers::pi};
}

} // namespace circuits
