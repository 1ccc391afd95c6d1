#include "explain/Sketch.h"

#include <cmath>
#include <cstddef>

#include "shell/ColourSlots.h"

namespace explain {
namespace {

constexpr float RcR = 15000.0F;
constexpr float RcC = 2.2E-8F;
constexpr float RlR = 135.0F;
constexpr float RlL = 0.045F;
constexpr float FirstOrderInputPx = 60.0F;

constexpr float LcL = 0.46F;
constexpr float LcC = 2.2E-7F;
constexpr float LcInputPx = 48.0F;

float degreesOf(float radians, float PI) {
    return radians / PI * 180.0F;
}

float capacitiveReactance(float f, float C, float PI) {
    return 1.0F / (2.0F * PI * f * C);
}

float inductiveReactance(float f, float L, float PI) {
    return 2.0F * PI * f * L;
}

float impedance(float R, float X) {
    return std::sqrt(std::pow(R, 2.0F) + std::pow(X, 2.0F));
}

} // namespace

float sketchX(float f) {
    return 369.0F + 25.5F * std::log(f / 10.0F);
}

float sketchAmplitudeY(float amplitudePx) {
    return 410.0F - amplitudePx;
}

float firstOrderPhaseY(float degrees) {
    return 380.0F - 5.0F * degrees / 15.0F;
}

float lcPhaseY(float degrees) {
    return 380.0F - 2.5F * degrees / 15.0F;
}

std::array<float, SketchPoints> sketchFrequencies() {
    std::array<float, SketchPoints> frequencies{};
    std::size_t i = 0;
    float f0 = 10.0F;
    for (int k = 0; k < 4; ++k) {
        const float step = f0 / 20.0F;
        // Counted, not accumulated: every step is exact and the decade's end is reached.
        for (int n = 0; n <= 180; ++n) {
            frequencies[i++] = f0 + static_cast<float>(n) * step;
        }
        f0 *= 10.0F;
    }
    return frequencies;
}

SketchValue rcLowPassSketch(float f, float PI) {
    const float Xc = capacitiveReactance(f, RcC, PI);
    const float Z = impedance(RcR, Xc);
    return {Xc * FirstOrderInputPx / Z, degreesOf(std::atan(-RcR / Xc), PI)};
}

SketchValue rcHighPassSketch(float f, float PI) {
    const float Xc = capacitiveReactance(f, RcC, PI);
    const float Z = impedance(RcR, Xc);
    return {RcR * FirstOrderInputPx / Z, degreesOf(std::atan(Xc / RcR), PI)};
}

SketchValue rlLowPassSketch(float f, float PI) {
    const float XL = inductiveReactance(f, RlL, PI);
    const float Z = impedance(RlR, XL);
    return {RlR * FirstOrderInputPx / Z, degreesOf(std::atan(-XL / RlR), PI)};
}

SketchValue rlHighPassSketch(float f, float PI) {
    const float XL = inductiveReactance(f, RlL, PI);
    const float Z = impedance(RlR, XL);
    return {XL * FirstOrderInputPx / Z, degreesOf(std::atan(RlR / XL), PI)};
}

void drawFirstOrderSketch(shell::Program& p, FirstOrderSketch sketch, int phaseSlot) {
    const int phaseColour = p.colour(phaseSlot);
    const int amplitudeColour = p.colour(shell::slot::Formulas);
    for (const float f : sketchFrequencies()) {
        const SketchValue v = sketch(f, p.PI);
        const float x = sketchX(f);
        p.page.setPixel(x, firstOrderPhaseY(v.phaseDegrees), phaseColour);
        p.page.setPixel(x, sketchAmplitudeY(v.amplitudePx), amplitudeColour);
    }
}

SketchValue lcSketch(int kind, float f, float Rv, float PI) {
    const float XL = inductiveReactance(f, LcL, PI);
    const float negXc = -capacitiveReactance(f, LcC, PI);
    const float Z = impedance(Rv, XL + negXc);
    const float I = LcInputPx / Z; // the current, scaled to pixels
    // The current's phase; the output lies a quarter turn from it.
    const float Phi = degreesOf(std::atan((XL + negXc) / Rv), PI);
    if (kind == 5) {
        return {std::fabs(negXc * I), -(90.0F + Phi)};
    }
    return {XL * I, 90.0F - Phi};
}

void drawLcSketch(shell::Program& p, int kind) {
    const int amplitudeColour = p.colour(shell::slot::Formulas);
    const int phaseColour = p.colour(shell::slot::ExplainCurves);
    for (const float f : sketchFrequencies()) {
        const float x = sketchX(f);
        for (const float Rv : SketchDampingResistors) {
            p.page.setPixel(x, sketchAmplitudeY(lcSketch(kind, f, Rv, p.PI).amplitudePx),
                            amplitudeColour);
        }
        p.page.setPixel(x, lcPhaseY(lcSketch(kind, f, SketchPhaseResistor, p.PI).phaseDegrees),
                        phaseColour);
    }
}

} // namespace explain
