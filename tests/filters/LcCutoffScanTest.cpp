/*
 * Checks the arithmetic behind the LC dialog: resonance, scan step, damping limits and the search
 * for the cut-off frequency. The damping and scan tests start from example(), which fills a
 * FilterValues in the order the functions need, and then change single fields. The scans write
 * their results into the same FilterValues, so each run gets a fresh one. The cut-off they find is
 * compared with expectedCutoff, which walks the same frequency grid with complex impedances in
 * double precision.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <string>

#include "filters/CutoffScan.h"
#include "state/Pi.h"

namespace filters {
namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// The circuit of the dialog's worked example: 100 nF and 10 mH.
state::FilterValues example(float rvFactor = 1.0F) {
    state::FilterValues v;
    v.C = 100e-9F;
    v.L = 10e-3F;
    // This call supplies fres and RvIdeal, so it has to come before the step and the resistor are
    // derived from them. The drive is set last, once R is known.
    computeResonance(v, state::PI);
    v.fStep = scanStepHz(v.fres);
    v.R = rvFactor * v.RvIdeal;
    setNominalDrive(v, state::PI);
    return v;
}

TEST(LcResonance, WorkedExample) {
    const state::FilterValues v = example();
    // sqrt(L * C) = 3.1623e-5 gives fres = 1 / (2 * pi * 3.1623e-5) = 5032.9 Hz. XL = sqrt(L / C)
    // = 316.228 Ohm, and the ideal Rv is sqrt(2) times that, 447.214 Ohm.
    EXPECT_NEAR(v.fres, 5032.92, 0.05);
    EXPECT_NEAR(v.XL, 316.228, 0.005);
    EXPECT_NEAR(v.RvIdeal, 447.214, 0.005);
    EXPECT_EQ(v.f, v.fres);
    EXPECT_EQ(v.fStep, 3.0F);
    EXPECT_TRUE(resonanceUsable(v));
    // The nominal 10 V drive.
    EXPECT_EQ(v.U1, 10.0F);
    EXPECT_NEAR(v.Ug, 7.0711, 1e-4);
    EXPECT_NEAR(v.UgMilli, 7071.07, 0.01);
    EXPECT_NEAR(v.Ures, 7.0711, 1e-4); // I * XL at the ideal Rv: just the -3 dB level
}

TEST(LcResonance, ScanStepIsWholeHertzAndAtLeastOne) {
    struct Case {
        const char* name;
        float fres, step;
    };
    // The expected steps are fres / 1500 cut to a whole number and raised to at least 1: 5032.92 /
    // 1500 = 3.36 gives 3, and 80000 / 1500 = 53.3 gives 53. Zero, negative and NaN input must
    // also give 1, so that a scan always has a step to move by.
    const Case cases[] = {
        {"example", 5032.92F, 3},
        {"below 1500 Hz", 503.3F, 1},
        {"exactly 1500 Hz", 1500, 1},
        {"just below 3000 Hz", 2999.9F, 1},
        {"3000 Hz", 3000, 2},
        {"80 kHz", 80000, 53},
        {"zero", 0, 1},
        {"negative", -5000, 1},
        {"NaN", NaN, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scanStepHz(c.fres), c.step) << c.name;
    }
}

TEST(LcResonance, UnusableComponentsAreRecognised) {
    struct Case {
        const char* name;
        float C, L;
        bool usable;
    };
    // The products 1e-60 and 1e60 do not fit a float and end as 0 and infinity. In the last row C
    // * L is 1, but XL is about 1e-38 and the ideal Rv about 1.4e-38 Ohm, so 10 V across it would
    // give 7e38 A, above the float maximum of about 3.4e38.
    const Case cases[] = {
        {"example", 100e-9F, 10e-3F, true},
        {"1 nF and 1 H", 1e-9F, 1, true},
        {"C of 0", 0, 10e-3F, false},
        {"L of 0", 100e-9F, 0, false},
        {"negative C", -100e-9F, 10e-3F, false},
        {"NaN L", 100e-9F, NaN, false},
        {"infinite C", Inf, 10e-3F, false},
        {"C times L underflows", 1e-30F, 1e-30F, false},
        {"C times L overflows", 1e30F, 1e30F, false},
        {"ideal Rv too small for a finite current", 1e38F, 1e-38F, false},
    };
    for (const Case& c : cases) {
        state::FilterValues v;
        v.C = c.C;
        v.L = c.L;
        computeResonance(v, state::PI);
        EXPECT_EQ(resonanceUsable(v), c.usable) << c.name;
    }
}

TEST(LcDamping, QuestionComesAboveAboutElevenPercentOverIdeal) {
    struct Case {
        const char* name;
        float rvFactor;
        bool tooLarge;
    };
    // The second and third rows enclose the limit between about 491.9 and 500.9 Ohm for this
    // circuit. A small resistor raises no question, however sharp the peak becomes.
    const Case cases[] = {
        {"ideal", 1.0F, false},        {"1.10 x ideal", 1.10F, false},
        {"1.12 x ideal", 1.12F, true}, {"2 kOhm", 2000.0F / 447.2136F, true},
        {"under-damped", 0.1F, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dampingTooLarge(example(c.rvFactor)), c.tooLarge) << c.name;
    }
}

TEST(LcDamping, ResistorMustGiveAFiniteCurrent) {
    struct Case {
        const char* name;
        float R;
        bool usable;
    };
    // A finite current is enough, even an absurd one: 1 mOhm gives 10 V / 0.001 Ohm = 10000 A and
    // still passes.
    const Case cases[] = {
        {"ideal", 447.2136F, true},  {"1 mOhm", 1e-3F, true}, {"zero", 0, false},
        {"negative", -100, false},   {"NaN", NaN, false},     {"infinite", Inf, false},
        {"denormal", 1e-45F, false}, // 10 V / R overflows
    };
    for (const Case& c : cases) {
        state::FilterValues v = example();
        v.R = c.R;
        EXPECT_EQ(dampingResistorUsable(v, state::PI), c.usable) << c.name;
    }
}

// The output voltage worked out independently, in double precision.
double outputVolts(bool lowPass, double f, const state::FilterValues& v) {
    const double w = 2.0 * std::numbers::pi * f;
    const std::complex<double> zL{0.0, w * v.L};
    const std::complex<double> zC{0.0, -1.0 / (w * v.C)};
    // Rv, L and C are in series. The cast is needed because the complex operators do not mix float
    // with complex<double>. At resonance zL and zC cancel, so with the ideal Rv the result is
    // 316.228 / 447.214 * 10 V = 7.07 V across either part.
    const std::complex<double> z = static_cast<double>(v.R) + zL + zC;
    return std::abs((lowPass ? zC : zL) / z) * static_cast<double>(v.U1);
}

// The first frequency of the scan's grid at which the output has fallen to Ug.
double expectedCutoff(bool lowPass, const state::FilterValues& v) {
    const double step = lowPass ? v.fStep : -v.fStep;
    // The low-pass climbs from half the resonance, the high-pass descends from twice it. The step
    // is added before the first test, so fres / 2 itself is not examined: the first low-pass value
    // is 2516.46 + 3 = 2519.46 Hz, the first high-pass one 10065.84 - 3 = 10062.84 Hz.
    double f = lowPass ? v.fres / 2.0 : 2.0 * v.fres;
    for (int n = 1; n < 100000; ++n) {
        f += step;
        if (outputVolts(lowPass, f, v) <= v.Ug) {
            return f;
        }
    }
    // A comparison with NaN is false, so a cut-off that was not found makes EXPECT_NEAR fail.
    return NaN;
}

bool allFinite(const state::FilterValues& v) {
    for (float x : {v.fg, v.f, v.XL, v.negXc, v.Z, v.I, v.UCscan, v.ULscan}) {
        if (!std::isfinite(x)) {
            return false;
        }
    }
    return true;
}

TEST(LcCutoffScan, FindsTheFirstGridFrequencyAtUg) {
    struct Case {
        const char* name;
        bool lowPass;
        float rvFactor;
        double fgLo, fgHi; // where the cut-off of this damping lies
    };
    const Case cases[] = {
        // With the ideal Rv the cut-off is the resonance, within a step.
        {"low-pass, ideal Rv", true, 1.0F, 5029, 5037},
        {"high-pass, ideal Rv", false, 1.0F, 5029, 5037},
        // Q = 7.07: the peak (about 70.7 V) lies far above 32.767 V; the cut-off is beyond it.
        {"low-pass, 0.1 x ideal", true, 0.1F, 7780, 7800},
        {"high-pass, 0.1 x ideal", false, 0.1F, 3245, 3258},
        // Over-damped: already below Ug at the first step.
        {"low-pass, 2 kOhm", true, 2000.0F / 447.2136F, 2519, 2520},
        {"high-pass, 2 kOhm", false, 2000.0F / 447.2136F, 10062, 10063},
    };
    for (const Case& c : cases) {
        state::FilterValues v = example(c.rvFactor);
        const ScanResult r =
            c.lowPass ? scanCutoffLowPass(v, state::PI) : scanCutoffHighPass(v, state::PI);
        EXPECT_EQ(r.stop, ScanStop::Reached) << c.name;
        // The scan has already written to v here, but expectedCutoff reads only the components,
        // U1, Ug, fres and fStep. One step of tolerance allows for float and double rounding
        // meeting Ug on neighbouring grid points.
        EXPECT_NEAR(v.fg, expectedCutoff(c.lowPass, v), v.fStep) << c.name;
        EXPECT_GE(v.fg, c.fgLo) << c.name;
        EXPECT_LE(v.fg, c.fgHi) << c.name;
        // The scan leaves the values of its last frequency behind.
        EXPECT_EQ(v.f, v.fg) << c.name;
        const float U = c.lowPass ? v.UCscan : v.ULscan;
        EXPECT_LE(U, v.Ug + 0.0005F) << c.name;
        EXPECT_NEAR(U, outputVolts(c.lowPass, v.fg, v), 1e-3) << c.name;
    }
}

TEST(LcCutoffScan, EveryScanEndsWithUsableValues) {
    struct Case {
        const char* name;
        void (*spoil)(state::FilterValues&);
        ScanStop lowPassStop, highPassStop;
    };
    // Each row spoils one field of a good circuit. The Ug rows change UgMilli, the level in
    // millivolts, and expect that alone to alter the stop. A step of 1e-6 is lost in rounding,
    // since neighbouring floats near 2516 Hz are about 0.00024 apart. With Ug below 0 the
    // high-pass has room for 3355 steps of 3 Hz from 10065.84 Hz before it would pass zero.
    const Case cases[] = {
        {"C of 0", [](state::FilterValues& v) { v.C = 0; }, ScanStop::VoltageNotFinite,
         ScanStop::VoltageNotFinite},
        // An RC low-pass is left, and nothing at all across L.
        {"L of 0", [](state::FilterValues& v) { v.L = 0; }, ScanStop::Reached, ScanStop::Reached},
        {"infinite fres", [](state::FilterValues& v) { v.fres = Inf; },
         ScanStop::FrequencyNotUsable, ScanStop::FrequencyNotUsable},
        {"NaN fres", [](state::FilterValues& v) { v.fres = NaN; }, ScanStop::FrequencyNotUsable,
         ScanStop::FrequencyNotUsable},
        {"NaN R", [](state::FilterValues& v) { v.R = NaN; }, ScanStop::VoltageNotFinite,
         ScanStop::VoltageNotFinite},
        {"NaN Ug", [](state::FilterValues& v) { v.UgMilli = NaN; }, ScanStop::VoltageNotFinite,
         ScanStop::VoltageNotFinite},
        {"step of 0", [](state::FilterValues& v) { v.fStep = 0; }, ScanStop::FrequencyNotUsable,
         ScanStop::FrequencyNotUsable},
        {"NaN step", [](state::FilterValues& v) { v.fStep = NaN; }, ScanStop::FrequencyNotUsable,
         ScanStop::FrequencyNotUsable},
        {"step too small to move", [](state::FilterValues& v) { v.fStep = 1e-6F; },
         ScanStop::FrequencyNotUsable, ScanStop::FrequencyNotUsable},
        // Nothing ever falls to a negative Ug: the low-pass climbs until the bound, the
        // high-pass runs into 0 Hz.
        {"Ug below 0", [](state::FilterValues& v) { v.UgMilli = -1; }, ScanStop::StepLimit,
         ScanStop::FrequencyNotUsable},
        // Rv of 0: no damping at all, the resonance is infinitely high but never hit exactly.
        {"Rv of 0", [](state::FilterValues& v) { v.R = 0; }, ScanStop::Reached, ScanStop::Reached},
    };
    for (const Case& c : cases) {
        for (const bool lowPass : {true, false}) {
            state::FilterValues v = example();
            v.fg = 1234; // a typed frequency from before
            c.spoil(v);
            const ScanResult r =
                lowPass ? scanCutoffLowPass(v, state::PI) : scanCutoffHighPass(v, state::PI);
            const std::string name = std::string(c.name) + (lowPass ? ", low-pass" : ", high-pass");
            EXPECT_EQ(r.stop, lowPass ? c.lowPassStop : c.highPassStop) << name;
            EXPECT_LE(r.steps, MaxScanSteps) << name;
            // A scan that gives up must still leave finite numbers and a positive fg behind,
            // whatever stopped it.
            EXPECT_TRUE(allFinite(v)) << name;
            EXPECT_GT(v.fg, 0.0F) << name;
        }
    }
}

} // namespace
} // namespace filters
