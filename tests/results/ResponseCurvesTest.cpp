/*
 * Checks the computed curve points, in page pixels, against a reference computed apart from them:
 * the divider's complex transfer function, mapped to the page by formulas written out here. Each
 * row of a parameter table fixes a kind and its components, and the test walks the whole frequency
 * sweep over it. Two further tests pin exact values, at the cutoff and in the sweep itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>

#include "circuits/FilterResponse.h"
#include "circuits/Pi.h"
#include "results/ResponseCurves.h"
#include "tests/FilterKindOf.h"
#include "tests/results/DividerReference.h"

namespace results {
namespace {

// Ohm, henry, farad and volt, as double so that the reference loses nothing to float. In the
// sweep's table, 0 stands for a component that the kind does not have.
struct Components {
    double R, L, C, U1;
};

struct Expected {
    double x, amplitudeY, phaseY, phaseDegrees;
};

Expected expectedAt(int kind, double f, const Components& c) {
    const std::complex<double> h = referenceTransfer(kind, f, c.R, c.L, c.C);
    const double degrees = std::arg(h) * 180.0 / std::numbers::pi;
    const double pxPerDegree = kind >= 5 ? 0.4 : 0.8;
    return {20.0 + 65.0 * std::log(f / 10.0), 280.0 - 17.5 * c.U1 * std::abs(h),
            391.0 - pxPerDegree * degrees, degrees};
}

// Leaves the kind unset; the caller has to assign it before asking for a response.
state::FilterCase valuesOf(const Components& c) {
    state::FilterCase v;
    v.R = static_cast<float>(c.R);
    v.L = static_cast<float>(c.L);
    v.C = static_cast<float>(c.C);
    v.U1 = static_cast<float>(c.U1);
    return v;
}

struct KindCase {
    const char* name;
    int kind;
    Components components;
    double lowestDegrees, highestDegrees; // where the phase of this kind must stay
};

class ResponseOfKind : public testing::TestWithParam<KindCase> {};

TEST_P(ResponseOfKind, EverySweepPointLiesWithinAPixelOfTheDivider) {
    const KindCase& c = GetParam();
    state::FilterCase v = valuesOf(c.components);
    v.kind = kindOf(c.kind);
    for (const float f : circuits::sweepFrequencies(SweepDecades)) {
        const ResponsePoint got = responseAt(v, f);
        const Expected want = expectedAt(c.kind, f, c.components);
        SCOPED_TRACE(testing::Message() << "f = " << f);
        EXPECT_NEAR(got.x, want.x, 1.0);
        EXPECT_NEAR(got.amplitudeY, want.amplitudeY, 1.0);
        EXPECT_NEAR(got.phaseY, want.phaseY, 1.0);
        // The bounds carry no tolerance, so a phase even slightly past 0 or ±90 fails here, though
        // the pixel checks would let it pass.
        EXPECT_GE(got.phaseDegrees, c.lowestDegrees);
        EXPECT_LE(got.phaseDegrees, c.highestDegrees);
    }
}

// LC: 10 mH and 1 uF resonate at 1591.5 Hz; 50 ohm damps them to a peak of about twice U1.
INSTANTIATE_TEST_SUITE_P(
    Results, ResponseOfKind,
    testing::Values(KindCase{"rc_low_pass", 1, {1000, 0, 100e-9, 10}, -90, 0},
                    KindCase{"rc_high_pass", 2, {4700, 0, 22e-9, 7.5}, 0, 90},
                    KindCase{"rl_low_pass", 3, {100, 0.047, 0, 12}, -90, 0},
                    KindCase{"rl_high_pass", 4, {220, 2.2e-3, 0, 5}, 0, 90},
                    KindCase{"lc_low_pass", 5, {50, 10e-3, 1e-6, 5}, -180, 0},
                    KindCase{"lc_high_pass", 6, {50, 10e-3, 1e-6, 5}, 0, 180},
                    KindCase{"lc_low_pass_heavily_damped", 5, {2000, 0.1, 47e-9, 10}, -180, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ResponseAtCutoff, RcAndRlMeetTheMarksAtHalfPowerAndFortyFiveDegrees) {
    // 1 kohm with 100 nF or with 159.15 mH both cut off at 1591.55 Hz.
    state::FilterCase v = valuesOf({1000, 0.1, 100e-9, 10});
    // One fg serves all four kinds because R * C = 1000 * 100e-9 and L / R = 0.1 / 1000 are both
    // 1e-4 s. Changing a single component would part the RL cutoff from the RC one.
    const float fg = 1.0F / (2.0F * circuits::PI * v.R * v.C);
    const struct {
        int kind;
        float degrees;
    } cases[] = {{1, -45}, {2, 45}, {3, -45}, {4, 45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        v.kind = kindOf(c.kind);
        const ResponsePoint point = responseAt(v, fg);
        // U1 = 10 V stands 17.5 * 10 = 175 pixels high; at half power 123.74 remain, and 280 -
        // 123.74 = 156.26.
        EXPECT_NEAR(point.amplitudePx, 175.0 / std::sqrt(2.0), 0.01);
        EXPECT_NEAR(point.amplitudeY, 156.26, 0.01);
        EXPECT_NEAR(point.phaseDegrees, c.degrees, 0.01);
        EXPECT_NEAR(point.phaseY, 391.0 - 0.8 * c.degrees, 0.01);
    }
}

TEST(Sweep, FiveDecadesOf181PointsWithTheBoundariesTwice) {
    const auto f = circuits::sweepFrequencies(SweepDecades);
    ASSERT_EQ(f.size(), 905U);
    EXPECT_EQ(f[0], 10.0F);
    // Entry d * 181 + i is 10^(d+1) * (1 + 0.05 i): for d = 4 and i = 7 that gives 135000.
    EXPECT_EQ(f[1], 10.5F);
    EXPECT_EQ(f[180], 100.0F);
    EXPECT_EQ(f[181], 100.0F);
    EXPECT_EQ(f[182], 105.0F);
    EXPECT_EQ(f[3 * 181], 10000.0F);
    EXPECT_EQ(f[4 * 181 - 1], 100000.0F);
    EXPECT_EQ(f[4 * 181], 100000.0F);
    EXPECT_EQ(f[4 * 181 + 7], 135000.0F);
    EXPECT_EQ(f[904], 1.0e6F);
    // Equal neighbours must pass, since each inner decade boundary closes one decade and opens the
    // next.
    for (std::size_t i = 1; i < f.size(); ++i) {
        EXPECT_GE(f[i], f[i - 1]) << i;
    }
}

} // namespace
} // namespace results
