/*
 * Models the Wien network as R1 and C1 in series feeding R2 parallel to C2, with U2 taken across
 * the parallel part. The resonance functions find the frequency and wienResponse evaluates the
 * divider there or anywhere else.
 */
#include "circuits/WienModel.h"

#include <cmath>

#include "circuits/Pi.h"

namespace circuits {

WienResponse wienResponse(const WienValues& v, float f) {
    const float Xc1 = 1.0F / (2.0F * PI * f * v.C1);
    const float G2 = 1.0F / v.R2;
    const float Bc2 = 2.0F * PI * f * v.C2;
    const float Y2 = std::sqrt(std::pow(G2, 2.0F) + std::pow(Bc2, 2.0F));
    const float Z2 = 1.0F / Y2;
    const float phi2 = std::atan(Bc2 * v.R2);
    const float realZ2 = Z2 * std::cos(phi2);
    const float imagZ2 = Z2 * std::sin(phi2);
    const float realZges = realZ2 + v.R1;
    const float imagZges = imagZ2 + Xc1;
    const float Zges = std::sqrt(std::pow(realZges, 2.0F) + std::pow(imagZges, 2.0F));
    const float phiges = std::atan(imagZges / realZges);
    WienResponse out;
    // Both reactances are counted as positive, so the difference has the sign of U2's phase. With
    // the defaults near resonance both angles are about 45 degrees, giving phase 0 and U2 = 24 / 3
    // = 8.
    out.phiU2 = (phiges - phi2) / PI * 180.0F;
    out.U2 = Z2 * v.Uges / Zges;
    return out;
}

float resonanceFrequency(const WienValues& v) {
    return 1.0F / (2.0F * PI * std::sqrt(v.R2 * v.R1 * v.C1 * v.C2));
}

float wienResonance(const WienValues& v) {
    return std::floor(resonanceFrequency(v));
}

float u2AtResonance(const WienValues& v, float fo) {
    const float f = fo >= 1.0F ? fo : resonanceFrequency(v);
    // Far beyond any value the entry accepts; the response tends to 0 there.
    if (!std::isfinite(f) || f <= 0.0F) {
        return 0.0F;
    }
    return wienResponse(v, f).U2;
}

} // namespace circuits
