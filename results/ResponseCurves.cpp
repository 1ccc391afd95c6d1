#include "results/ResponseCurves.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "graphics/SafeRound.h"
#include "results/BodeFrame.h"

namespace results {
namespace {

// A zero divisor (a component of 0, or a reactance that has run out of range) leaves the point
// without a value, so it is not plotted.
float divided(float a, float b) {
    return b == 0.0F ? std::numeric_limits<float>::quiet_NaN() : a / b;
}

struct Divider {
    float amplitudePx;
    float phaseRadians;
};

Divider divide(int kind, float f, const filters::FilterValues& v, float PI) {
    const float R = v.R;
    const float u1Px = v.u1Px;
    switch (kind) {
    case 1:
    case 2: {
        const float Xc = divided(1.0F, 2.0F * PI * f * v.C);
        const float Z = std::sqrt(std::pow(R, 2.0F) + std::pow(Xc, 2.0F));
        if (kind == 1) {
            return {divided(Xc * u1Px, Z), std::atan(divided(-R, Xc))};
        }
        return {divided(R * u1Px, Z), std::atan(divided(Xc, R))};
    }
    case 3:
    case 4: {
        const float XL = 2.0F * PI * f * v.L;
        const float Z = std::sqrt(std::pow(R, 2.0F) + std::pow(XL, 2.0F));
        if (kind == 3) {
            return {divided(R * u1Px, Z), std::atan(divided(-XL, R))};
        }
        return {divided(XL * u1Px, Z), std::atan(divided(R, XL))};
    }
    default: {
        const float negXc = divided(-1.0F, 2.0F * PI * f * v.C);
        const float XL = 2.0F * PI * f * v.L;
        const float Z = std::sqrt(std::pow(R, 2.0F) + std::pow(XL + negXc, 2.0F));
        const float I = divided(u1Px, Z); // the current, scaled to pixels
        const float phi = std::atan(divided(XL + negXc, R));
        if (kind == 5) {
            return {std::fabs(negXc * I), phi};
        }
        return {XL * I, phi};
    }
    }
}

// The page pixel of a computed position, if it is one.
std::optional<std::pair<int, int>> pagePixel(float x, float y) {
    const auto px = graphics::roundHalfEven(x);
    const auto py = graphics::roundHalfEven(y);
    if (!px || !py || *px < 0 || *py < 0 || *px >= graphics::PageWidth ||
        *py >= graphics::PageHeight) {
        return std::nullopt;
    }
    return std::pair{*px, *py};
}

} // namespace

ResponsePoint responseAt(int kind, float f, const filters::FilterValues& values, float PI) {
    const Divider d = divide(kind, f, values, PI);
    const float degrees = divided(d.phaseRadians, PI) * 180.0F;
    // The LC phase is that of the current; the output lies a quarter turn from it.
    float phaseOut = degrees;
    if (kind == 5) {
        phaseOut = -(degrees + 90.0F);
    } else if (kind == 6) {
        phaseOut = 90.0F - degrees;
    }
    ResponsePoint point;
    point.amplitudePx = d.amplitudePx;
    point.phaseDegrees = phaseOut;
    point.x = frequencyToX(f);
    point.amplitudeY = amplitudeToY(d.amplitudePx);
    point.phaseY = phaseToY(kind, phaseOut);
    return point;
}

std::array<float, SweepPoints> sweepFrequencies() {
    std::array<float, SweepPoints> frequencies{};
    std::size_t i = 0;
    float f0 = 10.0F;
    for (int k = 0; k < 5; ++k) {
        const float step = f0 * 0.05F;
        // Counted, not accumulated: every step is exact, and a count cannot run away.
        for (int n = 0; n <= 180; ++n) {
            frequencies[i++] = f0 + static_cast<float>(n) * step;
        }
        f0 *= 10.0F;
    }
    return frequencies;
}

void drawResponseCurves(shell::Program& p, int kind) {
    const int amplitudeColour = p.colour(shell::slot::AmplitudeCurve);
    const int phaseColour = p.colour(shell::slot::PhaseCurve);
    for (const float f : sweepFrequencies()) {
        const ResponsePoint point = responseAt(kind, f, p.filter, p.PI);
        if (const auto a = pagePixel(point.x, point.amplitudeY)) {
            p.page.setPixel(a->first, a->second, amplitudeColour);
        }
        if (const auto ph = pagePixel(point.x, point.phaseY)) {
            p.page.setPixel(ph->first, ph->second, phaseColour);
        }
    }
}

} // namespace results
