#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>

#include "circuits/WienModel.h"

namespace circuits {

namespace {

// U2 / Uges of the Wien network worked out independently in double precision: the series R1/C1
// against the parallel R2/C2, the output taken across the parallel part.
std::complex<double> referenceTransfer(const WienValues& v, double f) {
    const double w = 2.0 * std::numbers::pi * f;
    const std::complex<double> j{0.0, 1.0};
    const std::complex<double> series = double{v.R1} + 1.0 / (j * w * double{v.C1});
    const std::complex<double> parallel =
        double{v.R2} / (1.0 + j * w * double{v.R2} * double{v.C2});
    return parallel / (series + parallel);
}

struct ResponseCase {
    const char* name;
    float f;
    double U2, phiU2;         // as the screen shows them
    double U2Near, phiU2Near; // how closely
};

class DefaultResponse : public testing::TestWithParam<ResponseCase> {};

TEST_P(DefaultResponse, MatchesTheValuesTheScreenTeaches) {
    const ResponseCase& c = GetParam();
    const WienResponse r = wienResponse(WienValues{}, c.f);
    EXPECT_NEAR(r.U2, c.U2, c.U2Near);
    EXPECT_NEAR(r.phiU2, c.phiU2, c.phiU2Near);
}

INSTANTIATE_TEST_SUITE_P(
    Wien, DefaultResponse,
    testing::Values(ResponseCase{"at_fo_a_third_in_phase", 1591, 8.0, 0.0, 0.0005, 0.02},
                    ResponseCase{"one_kilohertz", 1000, 7.62, 17.8, 0.005, 0.05},
                    ResponseCase{"ten_kilohertz", 10000, 3.52, -63.9, 0.005, 0.05},
                    ResponseCase{"ten_hertz", 10, 0.15, 88.9, 0.005, 0.05}),
    [](const auto& row) { return std::string(row.param.name); });

// Unequal parts, and the stepping extremes, against the complex divider at every frequency of
// the diagram: single precision in the procedure's order stays within what a pixel can show.
TEST(WienResponse, FollowsTheComplexDividerOverTheWholeAxis) {
    const struct {
        const char* name;
        WienValues v;
    } sets[] = {
        {"unequal", {4700, 47E-9F, 22000, 3.3E-9F, 10}},
        {"smallest_reached_by_stepping", {1, 1E-10F, 1, 1E-10F, 24}},
        {"large_resistors_small_capacitors", {1E7F, 1E-10F, 1E7F, 1E-10F, 24}},
        {"large_capacitors", {100, 1E-4F, 47, 2.2E-5F, 5}},
    };
    for (const auto& set : sets) {
        for (float f = 10; f <= 100000; f *= 1.25F) {
            const std::complex<double> h = referenceTransfer(set.v, f);
            const WienResponse r = wienResponse(set.v, f);
            SCOPED_TRACE(testing::Message() << set.name << " f = " << f);
            EXPECT_NEAR(r.U2, set.v.Uges * std::abs(h), 1e-4 * set.v.Uges);
            EXPECT_NEAR(r.phiU2, std::arg(h) * 180.0 / std::numbers::pi, 0.01);
        }
    }
}

TEST(WienResonance, RoundsTheResonanceDownToWholeHertz) {
    const struct {
        const char* name;
        WienValues v;
        float fo;
    } cases[] = {
        {"defaults", {}, 1591},
        {"22_nF", {10000, 22E-9F, 10000, 22E-9F, 24}, 723},
        {"unequal", {4700, 47E-9F, 22000, 3.3E-9F, 10}, 1256}, // 1256.79 Hz
        {"below_one_hertz", {1E6F, 1E-6F, 1E6F, 1E-6F, 24}, 0},
        {"above_the_axis", {1000, 1E-9F, 1000, 1E-9F, 24}, 159154}, // 159154.9 Hz
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wienResonance(c.v), c.fo) << c.name;
    }
}

// U2 at fo is Uges / 3 for equal parts; at an fo that rounds to 0 Hz it is taken at the exact fo
// rather than at 0 Hz, where the response has no value.
TEST(WienResonance, U2AtFoIsTheResonancePeak) {
    const WienValues defaults;
    EXPECT_NEAR(u2AtResonance(defaults, wienResonance(defaults)), 8.0, 1e-4);
    const WienValues slow{1E6F, 1E-6F, 1E6F, 1E-6F, 36};
    ASSERT_EQ(wienResonance(slow), 0);
    EXPECT_NEAR(u2AtResonance(slow, 0), 12.0, 1e-3);
}

} // namespace
} // namespace circuits
