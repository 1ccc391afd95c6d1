/*
 * Draws the filter sketches on a page of their own and reads the curves back as pixels. SketchPage
 * supplies the page, a draw call fills it, and rows() returns the rows a curve occupies in one
 * column, which the tests compare with heights worked out from the circuit values. Amplitude is
 * measured upwards from a base line at row 410; the input level stands 60 px above it in the
 * first-order sketches and 48 px in the LC ones. A phase lag is expected at row 395, a lead at row
 * 365.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "explain/Sketch.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/ColourSchemes.h"
#include "state/ColourSlots.h"

// The sketches drawn alone on a white-background page: amplitude pixels are attribute 1 (slot
// 74), phase pixels attribute 5 (slots 77 and 16).
namespace explain {
namespace {

using state::FilterKind;

constexpr int Amplitude = 1;
constexpr double ExactPi = std::numbers::pi;
const double RcCutoffHz = 1 / (2 * ExactPi * 15000 * 2.2e-8); // about 482 Hz
const double RlCutoffHz = 135 / (2 * ExactPi * 0.045);        // about 477.5 Hz
constexpr int Phase = 5;

struct SketchPage {
    SketchPage() { shell::applyColourScheme(p, shell::ColourScheme::WhiteBackground); }
    // Rows of `attribute` in column x.
    std::set<int> rows(int x, int attribute) const {
        std::set<int> found;
        // Pixels outside rows 340 to 420 are not looked at; the ordered set puts the topmost row
        // first.
        for (int y = 340; y <= 420; ++y) {
            if (p.page.attribute(x, y) == attribute) {
                found.insert(y);
            }
        }
        return found;
    }
    // Must stay ahead of p: members are initialised in declaration order, and p takes the backend
    // in its initialiser.
    platform::HeadlessBackend backend;
    state::Program p{backend};
};

struct FirstOrderCase {
    const char* name;
    FilterKind kind;
    double cutoffHz; // of the example circuit
    int markX;
    int phaseSlot;
    float phaseY; // -45 or +45 degrees
};

class FirstOrderSketchAtTheMark : public testing::TestWithParam<FirstOrderCase> {};

TEST_P(FirstOrderSketchAtTheMark, PassesUOneOverRootTwoAndFortyFiveDegrees) {
    const FirstOrderCase& c = GetParam();
    SketchPage page;
    drawFirstOrderSketch(page.p, c.kind, c.phaseSlot);
    const int cutoffX = static_cast<int>(std::lround(sketchX(static_cast<float>(c.cutoffHz))));
    EXPECT_LE(std::abs(cutoffX - c.markX), 1) << "the mark stands at the cut-off";
    // Three columns absorb the rounding of the cut-off to a whole pixel. An empty column has to
    // stop the test, as the loops over its rows would otherwise check nothing.
    for (int x = cutoffX - 1; x <= cutoffX + 1; ++x) {
        const std::set<int> amplitude = page.rows(x, Amplitude);
        const std::set<int> phase = page.rows(x, Phase);
        ASSERT_FALSE(amplitude.empty()) << x;
        ASSERT_FALSE(phase.empty()) << x;
        for (const int y : amplitude) {
            // 60 / sqrt(2) is 42.4 px, so with the tolerance of 2 the rows 366 to 369 pass.
            EXPECT_NEAR(410 - y, 60 / std::sqrt(2.0), 2.0) << "amplitude in column " << x;
        }
        for (const int y : phase) {
            EXPECT_NEAR(y, c.phaseY, 1.0) << "phase in column " << x;
        }
    }
    // The pass band at the input level at one end, (almost) nothing left at the other.
    const bool lowPass = c.phaseY > 380;
    // A low pass, recognised by its phase row 395, has the full 60 px (410 - 350) at column 369
    // and at most 2 px at column 604; a high pass swaps the two columns.
    EXPECT_EQ(page.rows(lowPass ? 369 : 604, Amplitude), std::set<int>{350});
    for (const int y : page.rows(lowPass ? 604 : 369, Amplitude)) {
        EXPECT_GE(y, 408);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Explain, FirstOrderSketchAtTheMark,
    testing::Values(FirstOrderCase{"rc_low_pass", FilterKind::RcLowPass, RcCutoffHz, 467,
                                   state::slot::ExplainCurves, 395},
                    FirstOrderCase{"rc_high_pass", FilterKind::RcHighPass, RcCutoffHz, 468,
                                   state::slot::ExplainCurves, 365},
                    FirstOrderCase{"rl_low_pass", FilterKind::RlLowPass, RlCutoffHz, 467,
                                   state::slot::PhaseCurve, 395},
                    FirstOrderCase{"rl_high_pass", FilterKind::RlHighPass, RlCutoffHz, 468,
                                   state::slot::ExplainCurves, 365}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(LcSketch, BesideTheMarkTheDampingResistorSetsTheHeightAndThePhaseIsAQuarterTurn) {
    // Resonance, about 500 Hz, lies at x = 468.8: there the three curves stand at 1446 * 48 / Rv,
    // about 51.6, 35.7 and 27.3 px above the base line.
    for (const auto& [kind, phaseY] :
         {std::pair{FilterKind::LcLowPass, 395}, std::pair{FilterKind::LcHighPass, 365}}) {
        SketchPage page;
        drawLcSketch(page.p, kind);
        const std::set<int> amplitude = page.rows(469, Amplitude);
        // Rows are 410 minus the height: 358.4, 374.3 and 382.7, rounded. These exact rows must be
        // present; the loop after this one rejects pixels more than one row away from all three.
        for (const int expected : {358, 374, 383}) {
            EXPECT_TRUE(amplitude.count(expected) == 1) << expected;
        }
        for (const int y : amplitude) {
            EXPECT_TRUE(std::abs(y - 358) <= 1 || std::abs(y - 374) <= 1 || std::abs(y - 383) <= 1)
                << y;
        }
        for (const int y : page.rows(469, Phase)) {
            EXPECT_NEAR(y, phaseY, 1) << "-90 or +90 degrees";
        }
    }
}

TEST(LcSketch, LowPassPeakOfTheSmallestResistorStaysInsideTheBox) {
    SketchPage page;
    drawLcSketch(page.p, FilterKind::LcLowPass);
    // Starts below the scanned rows, so the first pixel found replaces it. Rows grow downwards,
    // hence the smallest is the peak, and on a flat top the leftmost column wins.
    int top = 480;
    int topX = 0;
    for (int x = 369; x <= 605; ++x) {
        const std::set<int> rows = page.rows(x, Amplitude);
        if (!rows.empty() && *rows.begin() < top) {
            top = *rows.begin();
            topX = x;
        }
    }
    // 58 px puts the peak at row 352, higher than the 51.6 px the same curve has at resonance,
    // because damping moves the maximum below 500 Hz.
    EXPECT_NEAR(410 - top, 58, 1) << "the peak of Rv = 1346";
    EXPECT_GT(top, 350) << "below the box's top edge";
    EXPECT_NEAR(topX, sketchX(377.0F), 5) << "near 377 Hz";
    EXPECT_EQ(page.rows(369, Amplitude).count(362), 1U) << "starts at the input level, 48 px";
}

} // namespace
} // namespace explain
