/*
 * Computes a filter's output amplitude and phase at one frequency, and the list of frequencies to
 * plot it over. Each kind is treated as a voltage divider in ohms: the reactances give the
 * impedance Z, the output's share of Z scales u1, and an arctangent gives the angle in radians,
 * which response turns into degrees. A zero divisor becomes NaN and runs through the remaining
 * arithmetic to the result, so callers must expect NaN in either field.
 */
#include "circuits/FilterResponse.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "circuits/Pi.h"

namespace circuits {
namespace {

// A zero divisor (a component of 0, or a reactance that has run out of range) leaves the value
// undefined, so such a point is not plotted.
float divided(float a, float b) {
    return b == 0.0F ? std::numeric_limits<float>::quiet_NaN() : a / b;
}

struct Divider {
    float amplitude;
    float phaseRadians;
};

Divider divide(FilterKind kind, float f, float R, float C, float L, float u1) {
    if (isRcKind(kind)) {
        const float Xc = divided(1.0F, 2.0F * PI * f * C);
        const float Z = std::sqrt(std::pow(R, 2.0F) + std::pow(Xc, 2.0F));
        if (kind == FilterKind::RcLowPass) {
            return {divided(Xc * u1, Z), std::atan(divided(-R, Xc))};
        }
        return {divided(R * u1, Z), std::atan(divided(Xc, R))};
    }
    if (isRlKind(kind)) {
        const float XL = 2.0F * PI * f * L;
        const float Z = std::sqrt(std::pow(R, 2.0F) + std::pow(XL, 2.0F));
        if (kind == FilterKind::RlLowPass) {
            return {divided(R * u1, Z), std::atan(divided(-XL, R))};
        }
        return {divided(XL * u1, Z), std::atan(divided(R, XL))};
    }
    // Kept negative so that XL + negXc is the net reactance, which cancels at resonance and leaves
    // Z equal to R.
    const float negXc = divided(-1.0F, 2.0F * PI * f * C);
    const float XL = 2.0F * PI * f * L;
    const float Z = std::sqrt(std::pow(R, 2.0F) + std::pow(XL + negXc, 2.0F));
    const float I = divided(u1, Z);
    const float phi = std::atan(divided(XL + negXc, R));
    if (kind == FilterKind::LcLowPass) {
        return {std::fabs(negXc * I), phi};
    }
    return {XL * I, phi};
}

} // namespace

Response response(FilterKind kind, float f, float R, float C, float L, float u1) {
    const Divider d = divide(kind, f, R, C, L, u1);
    const float degrees = divided(d.phaseRadians, PI) * 180.0F;
    float phaseOut = degrees;
    // For LC, degrees is the angle between U1 and the current. At resonance it is 0, which gives
    // -90 across C and +90 across L.
    if (kind == FilterKind::LcLowPass) {
        phaseOut = -(degrees + 90.0F);
    } else if (kind == FilterKind::LcHighPass) {
        phaseOut = 90.0F - degrees;
    }
    return {d.amplitude, phaseOut};
}

std::vector<float> sweepFrequencies(int decades) {
    std::vector<float> frequencies;
    const int count = std::clamp(decades, 0, 8);
    frequencies.reserve(static_cast<std::size_t>(count * PointsPerDecade));
    float f0 = 10.0F;
    for (int k = 0; k < count; ++k) {
        const float step = f0 * 0.05F;
        // Counted, not accumulated: every step is exact, and a count cannot run away.
        for (int n = 0; n < PointsPerDecade; ++n) {
            // The last n is 180: from 10 Hz in steps of 0.5 that reaches 100 Hz, the next decade's
            // first point.
            frequencies.push_back(f0 + static_cast<float>(n) * step);
        }
        f0 *= 10.0F;
    }
    return frequencies;
}

} // namespace circuits
