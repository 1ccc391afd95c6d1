#pragma once

#include <complex>
#include <numbers>

namespace results {

// U2 / U1 of filter kind 1 to 6, worked out independently in double precision: the series
// element(s) against the shunt element, the output taken across the shunt.
inline std::complex<double> referenceTransfer(int kind, double f, double R, double L, double C) {
    const double w = 2.0 * std::numbers::pi * f;
    const std::complex<double> zR{R, 0.0};
    const std::complex<double> zL{0.0, w * L};
    // RL kinds have no capacitor (C = 0) and never use zC.
    const std::complex<double> zC{0.0, C == 0 ? 0.0 : -1.0 / (w * C)};
    std::complex<double> series, shunt;
    switch (kind) {
    case 1:
        series = zR, shunt = zC;
        break;
    case 2:
        series = zC, shunt = zR;
        break;
    case 3:
        series = zL, shunt = zR;
        break;
    case 4:
        series = zR, shunt = zL;
        break;
    case 5:
        series = zR + zL, shunt = zC;
        break;
    default:
        series = zR + zC, shunt = zL;
        break;
    }
    return shunt / (series + shunt);
}

} // namespace results
