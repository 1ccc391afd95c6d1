/*
 * Solves the cut-off formulas for whichever quantity is wanted. The RC and RL solvers form their
 * product in single precision and pass it through quotient or finite, so a caller gets either a
 * finite number or nothing; zero and negative results still count as finite. lcFromResonance skips
 * these checks and can return infinity or NaN.
 */
#include "circuits/Solvers.h"

#include <cmath>

namespace circuits {

namespace {

std::optional<float> finite(float value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> quotient(float numerator, float denominator) {
    // An infinite denominator must be refused here: the division would give 0, which finite would
    // accept as a real answer.
    if (denominator == 0.0F || !std::isfinite(denominator)) {
        return std::nullopt;
    }
    return finite(numerator / denominator);
}

} // namespace

std::optional<float> rcCutoff(float pi, float R, float C) {
    const float twoPi = 2.0F * pi;
    return quotient(1.0F, twoPi * R * C);
}

std::optional<float> rcCapacitance(float pi, float R, float fg) {
    const float twoPi = 2.0F * pi;
    return quotient(1.0F, twoPi * R * fg);
}

std::optional<float> rcResistance(float pi, float fg, float C) {
    const float twoPi = 2.0F * pi;
    return quotient(1.0F, twoPi * fg * C);
}

std::optional<float> rlCutoff(float pi, float R, float L) {
    const float twoPi = 2.0F * pi;
    return quotient(R, twoPi * L);
}

std::optional<float> rlInductance(float pi, float R, float fg) {
    const float twoPi = 2.0F * pi;
    return quotient(R, twoPi * fg);
}

std::optional<float> rlResistance(float pi, float L, float fg) {
    const float twoPi = 2.0F * pi;
    return finite(twoPi * L * fg);
}

float lcFromResonance(float pi, float fg, float other) {
    const float omega = 2.0F * pi * fg;
    return 1.0F / (omega * omega * other);
}

} // namespace circuits
