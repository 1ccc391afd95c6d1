#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "explain/Sketch.h"

namespace explain {
namespace {

constexpr float PI = 3.1415927F;
constexpr double ExactPi = std::numbers::pi;

struct FirstOrderCase {
    const char* name;
    FirstOrderSketch sketch;
    double cutoffHz; // of the example values, in double precision
    double phaseAtCutoff;
    int markX;
};

class FirstOrderSketchAtTheMark : public testing::TestWithParam<FirstOrderCase> {};

TEST_P(FirstOrderSketchAtTheMark, PassesUOneOverRootTwoAndFortyFiveDegrees) {
    const FirstOrderCase& c = GetParam();
    const SketchValue v = c.sketch(static_cast<float>(c.cutoffHz), PI);
    EXPECT_NEAR(v.amplitudePx, 60.0 / std::sqrt(2.0), 0.01);
    EXPECT_NEAR(v.phaseDegrees, c.phaseAtCutoff, 0.01);
    EXPECT_NEAR(sketchX(static_cast<float>(c.cutoffHz)), c.markX, 1.0) << "beside the mark";
    // The ends of the sweep: the pass band at the input level, the stop band near zero.
    const bool lowPass = c.phaseAtCutoff < 0;
    const SketchValue low = c.sketch(10.0F, PI);
    const SketchValue high = c.sketch(100000.0F, PI);
    EXPECT_NEAR(lowPass ? low.amplitudePx : high.amplitudePx, 60.0, 0.5);
    EXPECT_LT(lowPass ? high.amplitudePx : low.amplitudePx, 2.0);
}

INSTANTIATE_TEST_SUITE_P(
    Explain, FirstOrderSketchAtTheMark,
    testing::Values(
        FirstOrderCase{"rc_low_pass", rcLowPassSketch, 1.0 / (2 * ExactPi * 15000 * 2.2e-8), -45,
                       467},
        FirstOrderCase{"rc_high_pass", rcHighPassSketch, 1.0 / (2 * ExactPi * 15000 * 2.2e-8), 45,
                       468},
        FirstOrderCase{"rl_low_pass", rlLowPassSketch, 135 / (2 * ExactPi * 0.045), -45, 467},
        FirstOrderCase{"rl_high_pass", rlHighPassSketch, 135 / (2 * ExactPi * 0.045), 45, 468}),
    [](const auto& param) { return std::string(param.param.name); });

const double ResonanceHz = 1.0 / (2 * ExactPi * std::sqrt(0.46 * 2.2e-7));

TEST(LcSketch, AtResonanceTheDampingResistorSetsTheHeightAndThePhaseIsAQuarterTurn) {
    const double XL = 2 * ExactPi * ResonanceHz * 0.46;
    EXPECT_NEAR(sketchX(static_cast<float>(ResonanceHz)), 468.8, 0.1);
    for (const int kind : {5, 6}) {
        for (const float Rv : SketchDampingResistors) {
            EXPECT_NEAR(lcSketch(kind, static_cast<float>(ResonanceHz), Rv, PI).amplitudePx,
                        XL * 48 / Rv, 0.01)
                << kind << " " << Rv;
        }
        EXPECT_NEAR(
            lcSketch(kind, static_cast<float>(ResonanceHz), SketchPhaseResistor, PI).phaseDegrees,
            kind == 5 ? -90.0 : 90.0, 0.01);
    }
    EXPECT_NEAR(XL * 48 / 1346, 51.6, 0.1);
    EXPECT_NEAR(XL * 48 / 2546, 27.3, 0.1);
}

TEST(LcSketch, LowPassPeakOfTheSmallestResistorStaysInsideTheBox) {
    float peak = 0;
    float peakHz = 0;
    for (float f = 300; f <= 450; f += 1) {
        const float a = lcSketch(5, f, SketchDampingResistors[0], PI).amplitudePx;
        if (a > peak) {
            peak = a;
            peakHz = f;
        }
    }
    EXPECT_NEAR(peak, 58.3, 0.1);
    EXPECT_NEAR(peakHz, 377, 2);
    EXPECT_GT(sketchAmplitudeY(peak), 350) << "below the box's top edge";
}

TEST(LcSketch, HighPassIsTheLowPassMirroredAcrossResonance) {
    for (const double f : {10.0, 100.0, 377.0, 1000.0, 20000.0}) {
        const double mirrored = ResonanceHz * ResonanceHz / f;
        for (const float Rv : SketchDampingResistors) {
            EXPECT_NEAR(lcSketch(5, static_cast<float>(f), Rv, PI).amplitudePx,
                        lcSketch(6, static_cast<float>(mirrored), Rv, PI).amplitudePx, 0.01)
                << f;
        }
        EXPECT_NEAR(
            lcSketch(5, static_cast<float>(f), SketchPhaseResistor, PI).phaseDegrees,
            -lcSketch(6, static_cast<float>(mirrored), SketchPhaseResistor, PI).phaseDegrees, 0.01)
            << f;
    }
    EXPECT_NEAR(lcSketch(5, 10.0F, SketchDampingResistors[0], PI).amplitudePx, 48, 0.1)
        << "the low-pass starts at the input level";
}

TEST(SketchSweep, FourDecadesFromTenHertzWithTheirBoundariesTwice) {
    const auto f = sketchFrequencies();
    EXPECT_EQ(f.front(), 10.0F);
    EXPECT_EQ(f.back(), 100000.0F);
    for (const std::size_t boundary : {180U, 361U, 542U}) {
        EXPECT_EQ(f[boundary], f[boundary + 1]) << "a decade's end is the next one's start";
    }
}

} // namespace
} // namespace explain
