#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <string>

#include "circuits/CutoffScan.h"
#include "circuits/Pi.h"

namespace circuits {
namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// A circuit as the dialog sets it up for a scan: resonance, step, Rv and the nominal drive.
struct ScanSetup {
    Resonance resonance;
    Drive drive;
    ScanInput in;
};

ScanSetup setUp(float C, float L, float rvFactor) {
    ScanSetup s;
    s.resonance = resonanceOf(C, L, PI);
    const LcCircuit circuit{rvFactor * s.resonance.RvIdeal, C, L};
    s.drive = nominalDrive(circuit, s.resonance.fres, PI);
    s.in = {circuit, s.resonance.fres, scanStepHz(s.resonance.fres), s.drive.U1, s.drive.UgMilli};
    return s;
}

// The circuit of the dialog's worked example: 100 nF and 10 mH.
ScanSetup example(float rvFactor = 1.0F) {
    return setUp(100e-9F, 10e-3F, rvFactor);
}

TEST(LcResonance, WorkedExample) {
    const ScanSetup s = example();
    EXPECT_NEAR(s.resonance.fres, 5032.92, 0.05);
    EXPECT_NEAR(s.resonance.XL, 316.228, 0.005);
    EXPECT_NEAR(s.resonance.RvIdeal, 447.214, 0.005);
    EXPECT_EQ(s.in.fStep, 3.0F);
    EXPECT_TRUE(resonanceUsable(100e-9F, 10e-3F, s.resonance));
    // The nominal 10 V drive.
    EXPECT_EQ(s.drive.U1, 10.0F);
    EXPECT_NEAR(s.drive.Ug, 7.0711, 1e-4);
    EXPECT_NEAR(s.drive.UgMilli, 7071.07, 0.01);
    EXPECT_NEAR(s.drive.Ures, 7.0711, 1e-4); // I * XL at the ideal Rv: just the -3 dB level
}

TEST(LcResonance, ScanStepIsWholeHertzAndAtLeastOne) {
    struct Case {
        const char* name;
        float fres, step;
    };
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
        EXPECT_EQ(resonanceUsable(c.C, c.L, resonanceOf(c.C, c.L, PI)), c.usable) << c.name;
    }
}

TEST(LcDamping, QuestionComesAboveAboutElevenPercentOverIdeal) {
    struct Case {
        const char* name;
        float rvFactor;
        bool tooLarge;
    };
    const Case cases[] = {
        {"ideal", 1.0F, false},        {"1.10 x ideal", 1.10F, false},
        {"1.12 x ideal", 1.12F, true}, {"2 kOhm", 2000.0F / 447.2136F, true},
        {"under-damped", 0.1F, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dampingTooLarge(example(c.rvFactor).drive), c.tooLarge) << c.name;
    }
}

TEST(LcDamping, ResistorMustGiveAFiniteCurrent) {
    struct Case {
        const char* name;
        float R;
        bool usable;
    };
    const Case cases[] = {
        {"ideal", 447.2136F, true},  {"1 mOhm", 1e-3F, true}, {"zero", 0, false},
        {"negative", -100, false},   {"NaN", NaN, false},     {"infinite", Inf, false},
        {"denormal", 1e-45F, false}, // 10 V / R overflows
    };
    for (const Case& c : cases) {
        const ScanSetup s = example();
        EXPECT_EQ(dampingResistorUsable({c.R, s.in.circuit.C, s.in.circuit.L}, s.in.fres, PI),
                  c.usable)
            << c.name;
    }
}

// The output voltage worked out independently, in double precision.
double outputVolts(bool lowPass, double f, const ScanInput& in) {
    const LcCircuit& v = in.circuit;
    const double w = 2.0 * std::numbers::pi * f;
    const std::complex<double> zL{0.0, w * v.L};
    const std::complex<double> zC{0.0, -1.0 / (w * v.C)};
    const std::complex<double> z = static_cast<double>(v.R) + zL + zC;
    return std::abs((lowPass ? zC : zL) / z) * static_cast<double>(in.U1);
}

// The frequency at which the output crosses Ug, worked out by bisection in double precision: the
// low-pass is above Ug below it, the high-pass above it.
double crossing(bool lowPass, const ScanInput& in, double Ug) {
    double lo = std::log(1e-3), hi = std::log(1e9);
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        const bool above = outputVolts(lowPass, std::exp(mid), in) > Ug;
        (above == lowPass ? lo : hi) = mid;
    }
    return std::exp(lo);
}

bool allFinite(const ScanResult& r) {
    for (float x : {r.fg, r.at.f, r.at.XL, r.at.negXc, r.at.Z, r.at.I, r.at.U}) {
        if (!std::isfinite(x)) {
            return false;
        }
    }
    return true;
}

TEST(LcCutoffScan, FindsTheGridFrequencyNextToWhereTheOutputCrossesUg) {
    struct Case {
        const char* name;
        bool lowPass;
        float rvFactor;
        double fgLo, fgHi; // where the cut-off of this damping lies
        bool backwards;    // below Ug from the first frequency on
        CutoffPlace place;
        double C = 100e-9, L = 10e-3;
    };
    const float twoKilohm = 2000.0F / 447.2136F;
    const Case cases[] = {
        // With the ideal Rv the cut-off is the resonance, within a step.
        {"low-pass, ideal Rv", true, 1.0F, 5029, 5037, false, CutoffPlace::InDiagram},
        {"high-pass, ideal Rv", false, 1.0F, 5029, 5037, false, CutoffPlace::InDiagram},
        // Q = 7.07: the peak (about 70.7 V) lies far above 32.767 V; the cut-off is beyond it.
        {"low-pass, 0.1 x ideal", true, 0.1F, 7780, 7800, false, CutoffPlace::InDiagram},
        {"high-pass, 0.1 x ideal", false, 0.1F, 3245, 3258, false, CutoffPlace::InDiagram},
        // Rv = 1.5 x ideal: too large for the damping question, still above Ug at the first step.
        {"low-pass, 1.5 x ideal", true, 1.5F, 2978, 2985, false, CutoffPlace::InDiagram},
        // Over-damped: already below Ug at the first step; the crossing lies on the other side.
        {"low-pass, 2 kOhm", true, twoKilohm, 816, 820, true, CutoffPlace::InDiagram},
        {"high-pass, 2 kOhm", false, twoKilohm, 31030, 31036, true, CutoffPlace::InDiagram},
        // Rv = 100 kOhm: almost an RC low-pass of 15.9 Hz, and its mirror at 1.6 MHz.
        {"low-pass, 100 kOhm", true, 100000.0F / 447.2136F, 15.9, 19, true, CutoffPlace::InDiagram},
        // Nothing crosses inside 10 Hz to 100 kHz.
        {"low-pass, 1 MOhm", true, 1e6F / 447.2136F, 10, 13, true, CutoffPlace::BelowDiagram},
        {"high-pass, 100 kOhm", false, 100000.0F / 447.2136F, 99997, 100000, true,
         CutoffPlace::AboveDiagram},
        // The resonance itself lies beyond the diagram.
        {"low-pass, 159 kHz", true, 1.0F, 159000, 159300, false, CutoffPlace::AboveDiagram, 1e-9,
         1e-3},
        {"high-pass, 5 Hz", false, 1.0F, 4, 6, false, CutoffPlace::BelowDiagram, 1e-3, 1},
    };
    for (const Case& c : cases) {
        const ScanSetup s = setUp(static_cast<float>(c.C), static_cast<float>(c.L), c.rvFactor);
        const ScanResult r = c.lowPass ? scanCutoffLowPass(s.in, PI) : scanCutoffHighPass(s.in, PI);
        EXPECT_EQ(r.backwards, c.backwards) << c.name;
        EXPECT_EQ(r.place, c.place) << c.name;
        EXPECT_TRUE(r.found) << c.name;
        EXPECT_GE(r.fg, c.fgLo) << c.name;
        EXPECT_LE(r.fg, c.fgHi) << c.name;
        if (r.stop == ScanStop::Reached) {
            EXPECT_NEAR(r.fg, crossing(c.lowPass, s.in, s.drive.Ug), s.in.fStep) << c.name;
        } else {
            EXPECT_EQ(r.stop, ScanStop::DiagramEdge) << c.name;
        }
        // The scan returns the values of fg, a frequency at or below Ug.
        EXPECT_EQ(r.at.f, r.fg) << c.name;
        EXPECT_LE(r.at.U, s.drive.Ug + 0.0005F) << c.name;
        EXPECT_NEAR(r.at.U, outputVolts(c.lowPass, r.fg, s.in), 1e-3) << c.name;
    }
}

TEST(LcCutoffScan, EveryScanEndsWithUsableValues) {
    struct Case {
        const char* name;
        void (*spoil)(ScanInput&);
        ScanStop lowPassStop, highPassStop;
    };
    const Case cases[] = {
        {"C of 0", [](ScanInput& v) { v.circuit.C = 0; }, ScanStop::VoltageNotFinite,
         ScanStop::VoltageNotFinite},
        // An RC low-pass is left, and nothing at all across L: the scan back finds no crossing.
        {"L of 0", [](ScanInput& v) { v.circuit.L = 0; }, ScanStop::Reached, ScanStop::DiagramEdge},
        {"infinite fres", [](ScanInput& v) { v.fres = Inf; }, ScanStop::FrequencyNotUsable,
         ScanStop::FrequencyNotUsable},
        {"NaN fres", [](ScanInput& v) { v.fres = NaN; }, ScanStop::FrequencyNotUsable,
         ScanStop::FrequencyNotUsable},
        {"NaN R", [](ScanInput& v) { v.circuit.R = NaN; }, ScanStop::VoltageNotFinite,
         ScanStop::VoltageNotFinite},
        {"NaN Ug", [](ScanInput& v) { v.UgMilli = NaN; }, ScanStop::VoltageNotFinite,
         ScanStop::VoltageNotFinite},
        {"step of 0", [](ScanInput& v) { v.fStep = 0; }, ScanStop::FrequencyNotUsable,
         ScanStop::FrequencyNotUsable},
        {"NaN step", [](ScanInput& v) { v.fStep = NaN; }, ScanStop::FrequencyNotUsable,
         ScanStop::FrequencyNotUsable},
        {"step too small to move", [](ScanInput& v) { v.fStep = 1e-6F; },
         ScanStop::FrequencyNotUsable, ScanStop::FrequencyNotUsable},
        // Nothing ever falls to a negative Ug: the low-pass climbs until the bound, the
        // high-pass runs into 0 Hz.
        {"Ug below 0", [](ScanInput& v) { v.UgMilli = -1; }, ScanStop::StepLimit,
         ScanStop::FrequencyNotUsable},
        // Rv of 0: no damping at all, the resonance is infinitely high but never hit exactly.
        {"Rv of 0", [](ScanInput& v) { v.circuit.R = 0; }, ScanStop::Reached, ScanStop::Reached},
    };
    for (const Case& c : cases) {
        for (const bool lowPass : {true, false}) {
            ScanInput in = example().in;
            c.spoil(in);
            const ScanResult r = lowPass ? scanCutoffLowPass(in, PI) : scanCutoffHighPass(in, PI);
            const std::string name = std::string(c.name) + (lowPass ? ", low-pass" : ", high-pass");
            EXPECT_EQ(r.stop, lowPass ? c.lowPassStop : c.highPassStop) << name;
            EXPECT_LE(r.steps, MaxScanSteps) << name;
            EXPECT_TRUE(allFinite(r)) << name;
            // No frequency to start from: nothing is found, and the dialog keeps the fg it had.
            const bool startUsable = std::isfinite(in.fres) && in.fres > 0.0F;
            EXPECT_EQ(r.found, startUsable) << name;
            if (r.found) {
                EXPECT_GT(r.fg, 0.0F) << name;
            }
        }
    }
}

} // namespace
} // namespace circuits
