/*
 * Tests the pieces behind tuning a filter: the E12 step, the texts of readings, the circuit
 * calculation in double precision, the tuning step and the CSV table. The later tests lean on the
 * earlier ones. readingAt is first compared with the single-precision response and then serves as
 * the reference for the table's columns, and the tuned case in the table comes from tunedStep. The
 * helper rcCase supplies the RC low pass that most of the tuning and table checks start from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "circuits/CircuitReading.h"
#include "circuits/FilterResponse.h"
#include "results/CurveTable.h"
#include "results/E12Series.h"
#include "results/MeasureText.h"
#include "results/Tuning.h"
#include "tests/FilterKindOf.h"

namespace results {
namespace {

TEST(E12Step, GoesToTheNeighbourOrFromBetweenToTheNextAboveAndBelow) {
    // The series has twelve values a decade: 1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8
    // and 8.2. A step up from 8.2 is the 1.0 of the next decade, and 138.23 goes to 150 or 120,
    // the values on either side of it.
    const struct {
        double from;
        double up;
        double down;
    } cases[] = {
        {1.0, 1.2, 0.82},         // across the decade below
        {8.2, 10.0, 6.8},         // across the decade above
        {138.23, 150.0, 120.0},   // a computed value between two of the series
        {100e-9, 120e-9, 82e-9},  // 100 nF
        {1000.0, 1200.0, 820.0},  // 1 kΩ
        {4.7e-3, 5.6e-3, 3.9e-3}, // 4.7 mH
        {1.5e6, 1.8e6, 1.2e6},    //
        {9.9, 10.0, 8.2},         // just below a decade
        {1.0000001, 1.2, 0.82},   // a single's rounding is still the series value
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        const auto up = e12Step(c.from, StepDirection::Up);
        const auto down = e12Step(c.from, StepDirection::Down);
        ASSERT_TRUE(up && down);
        // Dividing makes the tolerance relative, so it is equally strict for nanofarads and for
        // megohms.
        EXPECT_NEAR(*up / c.up, 1.0, 1e-12);
        EXPECT_NEAR(*down / c.down, 1.0, 1e-12);
    }
    // Values held in single precision, as the dialogs keep them, step as their series value.
    EXPECT_NEAR(*e12Step(static_cast<float>(120e-9), StepDirection::Up) / 150e-9, 1.0, 1e-12);
    // A float slightly above 3.3e-6, taken literally, would step down to 3.3e-6 itself; it has to
    // count as the series value and go on to 2.7e-6.
    EXPECT_NEAR(*e12Step(static_cast<float>(3.3e-6), StepDirection::Down) / 2.7e-6, 1.0, 1e-12);
    // Zero, negative numbers, NaN and infinity have no place in a decade; 1e300 is finite and is
    // refused all the same.
    for (const double bad : {0.0, -1.0, std::nan(""), HUGE_VAL, 1e300}) {
        EXPECT_FALSE(e12Step(bad, StepDirection::Up)) << bad;
    }
}

TEST(MeasureText, ThreeSignificantDigitsWithThePrefix) {
    // The rounded value decides the prefix and the decimals: 999.6 rounds to 1000 and so becomes
    // 1.00 kHz, and 9.996 becomes 10.0 with one decimal, not 10.00. NaN gives a dash without a
    // unit.
    const struct {
        double value;
        const char* unit;
        const char* text;
    } cases[] = {
        {2512.0, "Hz", "2.51 kHz"},
        {15915.5, "Hz", "15.9 kHz"},
        {100000.0, "Hz", "100 kHz"},
        {10.0, "Hz", "10.0 Hz"},
        {999.6, "Hz", "1.00 kHz"},
        {9.996, "Hz", "10.0 Hz"},
        {99.96, "Hz", "100 Hz"},
        {120e-9, "F", "120 nF"},
        {1000.0, "Ω", "1.00 kΩ"},
        {138.23, "Ω", "138 Ω"},
        {0.995, "V", "0.995 V"},
        {0.9996, "V", "1.00 V"},
        {7.0711, "V", "7.07 V"},
        {0.0123, "V", "12.3 mV"},
        {-5.36, "V", "-5.36 V"},
        {0.0, "V", "0 V"},
        {NAN, "V", "-"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withPrefix(c.value, c.unit), c.text) << c.value;
    }
    EXPECT_EQ(frequencyField(2512.0), "f = 2.51 kHz");
    EXPECT_EQ(voltageField(5.36, -5.41), "U2 = 5.36 V  (-5.4 dB)");
    // An infinite level turns into a dash, while the voltage beside it is still printed.
    EXPECT_EQ(voltageField(0.001, -INFINITY), "U2 = 1.00 mV  (- dB)");
    EXPECT_EQ(phaseField(-57.8), "φ = -57.8°");
    // -0.01 rounds to zero at one decimal, and the minus sign must go with it.
    EXPECT_EQ(phaseField(-0.01), "φ = 0.0°");
}

// The double reading and the single-precision curves describe one circuit: at every sweep
// frequency of every kind they agree to single precision's few digits.
TEST(CircuitReading, AgreesWithTheCurvesFormulasForEveryKind) {
    // A zero stands for the part that a kind does not have: L for the RC kinds, C for the RL
    // kinds.
    const struct {
        int kind;
        float R, C, L;
    } cases[] = {{1, 1000, 100e-9F, 0}, {2, 4700, 22e-9F, 0},      {3, 100, 0, 10e-3F},
                 {4, 330, 0, 47e-3F},   {5, 447, 100e-9F, 10e-3F}, {6, 50, 100e-9F, 10e-3F}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const circuits::Circuit circuit{kindOf(c.kind), c.R, c.C, c.L, 10.0};
        for (const float f : circuits::sweepFrequencies(5)) {
            const circuits::Response curve =
                circuits::response(kindOf(c.kind), f, c.R, c.C, c.L, 10);
            const circuits::Reading r = circuits::readingAt(circuit, f);
            // The tolerance is relative above 1 V and stays at 1e-4 V below it, so the tiny
            // amplitudes far from the cutoff are not held to digits a float lacks.
            ASSERT_NEAR(r.u2Volts, curve.amplitude, 1e-4 * std::max(1.0F, curve.amplitude)) << f;
            ASSERT_NEAR(r.phaseDegrees, curve.phaseDegrees, 2e-3) << f;
        }
    }
    const circuits::Circuit rc{kindOf(1), 1000, 100e-9, 0, 10};
    // About 1591.5 Hz. There U2 is 10 / sqrt(2) = 7.07 V, the gain 20 log10(1 / sqrt(2)) = -3.0103
    // dB and the phase -45 degrees.
    const double fg = 1.0 / (2.0 * std::numbers::pi * 1000 * 100e-9);
    const circuits::Reading atFg = circuits::readingAt(rc, fg);
    EXPECT_NEAR(atFg.u2Volts, 10 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(atFg.gainDb, -3.0103, 1e-4);
    // The last check below covers a capacitor of 0 F, whose reading must be NaN and not a number
    // that looks plausible.
    EXPECT_NEAR(atFg.phaseDegrees, -45.0, 1e-9);
    EXPECT_TRUE(
        std::isnan(circuits::readingAt(circuits::Circuit{kindOf(1), 1000, 0, 0, 10}, fg).u2Volts));
}

state::FilterCase rcCase(float R, float C, float U1) {
    state::FilterCase c;
    c.kind = kindOf(1);
    c.R = R, c.C = C, c.U1 = U1;
    // tunedStep is expected to hand this on untouched when U1 changes, so the case needs a cutoff
    // of its own.
    c.fg = 1.0F / (2.0F * 3.1415927F * R * C);
    // The texts are fixed and describe 1 kΩ and 100 nF whatever R and C are passed, so only cases
    // with those values may have their texts checked.
    c.texts.rText = "1", c.texts.rPrefix = "k", c.texts.cText = "100", c.texts.cPrefix = "n";
    return c;
}

TEST(Tuning, TabOrderPerFamily) {
    using T = TunedValue;
    // The reactive part comes first, then U1, then R; the LC kinds put L at the end.
    const auto order = [](int kind) {
        const auto o = tuningOrder(kindOf(kind));
        return std::vector<T>(o.begin(), o.end());
    };
    EXPECT_EQ(order(2), (std::vector<T>{T::C, T::U1, T::R}));
    EXPECT_EQ(order(3), (std::vector<T>{T::L, T::U1, T::R}));
    EXPECT_EQ(order(6), (std::vector<T>{T::C, T::U1, T::R, T::L}));
}

TEST(Tuning, AStepSettlesFgAndTheSummaryTextsAsTheDialogWould) {
    const state::FilterCase from = rcCase(1000, 100e-9F, 10);
    const auto up = tunedStep(from, TunedValue::C, StepDirection::Up);
    ASSERT_TRUE(up);
    EXPECT_FLOAT_EQ(up->C, 120e-9F);
    // 1 / (2 pi * 1000 * 120e-9) is 1326.3 Hz; floor leaves room for single-precision rounding in
    // the fraction.
    EXPECT_EQ(std::floor(up->fg), 1326.0F);
    // A recomputed text has a leading blank, unlike the "1" that was typed and is kept for R.
    EXPECT_EQ(up->texts.cText, " 120");
    EXPECT_EQ(up->texts.cPrefix, "n");
    EXPECT_EQ(up->texts.rText, "1") << "the other values keep their texts";
    const auto r = tunedStep(from, TunedValue::R, StepDirection::Down);
    ASSERT_TRUE(r);
    // From 1 kΩ down to 820 Ω the prefix has to disappear, or the text would read 820 kΩ.
    EXPECT_EQ(r->texts.rText + r->texts.rPrefix, " 820");
    const auto u1 = tunedStep(from, TunedValue::U1, StepDirection::Up);
    ASSERT_TRUE(u1);
    // U1 moves by 1 V and not along the E12 series, which would give 12. It has no part in the
    // cutoff, so fg must stay exactly equal.
    EXPECT_EQ(u1->U1, 11.0F);
    EXPECT_EQ(u1->fg, from.fg);
    EXPECT_EQ(tunedValueText(*up, TunedValue::C), "C = 120 nF");
    EXPECT_EQ(tunedValueText(*u1, TunedValue::U1), "U1 = 11.0 V");
}

TEST(Tuning, RefusesWhatNoDialogWouldTake) {
    // 1.8 nF down to 1.5 nF with 1 kΩ gives 106 kHz, and 150 nF up to 180 nF with 100 kΩ gives 8.8
    // Hz, each just outside 10 Hz to 100 kHz. U1 may reach neither 0 nor 1000 V, and R not 1 GΩ.
    const struct {
        const char* why;
        state::FilterCase from;
        TunedValue which;
        StepDirection direction;
    } cases[] = {
        {"fg above 100 kHz", rcCase(1000, 1.8e-9F, 10), TunedValue::C, StepDirection::Down},
        {"fg below 10 Hz", rcCase(100000, 150e-9F, 10), TunedValue::C, StepDirection::Up},
        {"U1 through 0", rcCase(1000, 100e-9F, 1), TunedValue::U1, StepDirection::Down},
        {"U1 from 1000 V", rcCase(1000, 100e-9F, 999), TunedValue::U1, StepDirection::Up},
        {"R from 1 GΩ", rcCase(820e6F, 100e-9F, 10), TunedValue::R, StepDirection::Up},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(tunedStep(c.from, c.which, c.direction)) << c.why;
    }
    // The new value is what gets judged: the same 1.8 nF stepped up to 2.2 nF gives 72.3 kHz and
    // is accepted.
    EXPECT_TRUE(tunedStep(rcCase(1000, 1.8e-9F, 10), TunedValue::C, StepDirection::Up));
}

TEST(Tuning, AnLcStepScansItsCutoffAgain) {
    state::FilterCase lc;
    lc.kind = kindOf(5);
    // fg and fres are left unset, so the values checked below can only come from the step's own
    // scan.
    lc.R = 447, lc.C = 100e-9F, lc.L = 10e-3F, lc.U1 = 10;
    const auto up = tunedStep(lc, TunedValue::C, StepDirection::Up);
    ASSERT_TRUE(up);
    // fres = 1 / (2 pi sqrt(L C)) for 120 nF, and with the ideal-like Rv fg lies near it.
    EXPECT_NEAR(up->fres, 1.0 / (2 * std::numbers::pi * std::sqrt(10e-3 * 120e-9)), 1.0);
    EXPECT_EQ(up->fgPlace, state::CutoffPlace::InDiagram);
    // 447 Ω is a little more than the ideal 408 Ω for 120 nF, so fg falls somewhat below the
    // resonance of 4594 Hz; 30 percent leaves room for that.
    EXPECT_NEAR(up->fg, up->fres, 0.3 * up->fres);
    EXPECT_EQ(up->U1, 10.0F) << "the scan's nominal drive is not left behind";
}

// Reads back "f,U2,dB,phi[,...]" rows after the comment lines and the header.
std::vector<std::vector<double>> csvRows(const std::string& csv, std::vector<std::string>& head) {
    std::istringstream in(csv);
    std::string line;
    std::vector<std::vector<double>> rows;
    while (std::getline(in, line)) {
        // Lines are added to head without clearing it, so a caller that reads a second table has
        // to clear it in between.
        if (line.starts_with("#") || line.starts_with("f_Hz")) {
            head.push_back(line);
            continue;
        }
        std::vector<double> row;
        std::istringstream fields(line);
        std::string field;
        while (std::getline(fields, field, ',')) {
            // std::stod throws on a field that is not a number, which fails the test.
            row.push_back(std::stod(field));
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(CurveTable, SweepRowsFromTheCircuitWithTheSettledColumnsWhenTuned) {
    const state::FilterCase settled = rcCase(1000, 100e-9F, 10);
    state::FilterCase tuned = *tunedStep(settled, TunedValue::C, StepDirection::Up);
    std::vector<std::string> head;
    // Without a settled case the table has four columns; with one, three more follow for the
    // circuit before tuning.
    const auto plain = csvRows(curveTable(settled, nullptr), head);
    EXPECT_EQ(head,
              (std::vector<std::string>{"# RC-Tiefpass : R = 1 kΩ   ,  C = 100 nF ,  U1 =  10 V",
                                        "f_Hz,U2_V,U2_dB,phi_deg"}));
    ASSERT_EQ(plain.size(), 905U);
    head.clear();
    const auto both = csvRows(curveTable(tuned, &settled), head);
    ASSERT_EQ(head.size(), 3U);
    EXPECT_EQ(head[1], "# eingestellt: RC-Tiefpass : R = 1 kΩ   ,  C = 100 nF ,  U1 =  10 V");
    EXPECT_EQ(head[2], "f_Hz,U2_V,U2_dB,phi_deg,U2_V_settled,U2_dB_settled,phi_deg_settled");
    ASSERT_EQ(both.size(), 905U);
    const std::vector<float> sweep = circuits::sweepFrequencies(5);
    // Every fiftieth row is compared, from 0 to 900; the last one, 904, is looked at after the
    // loop.
    for (std::size_t i = 0; i < both.size(); i += 50) {
        ASSERT_EQ(both[i].size(), 7U);
        // Compared exactly, so the printed frequency must read back as the very value of the
        // sweep.
        EXPECT_EQ(both[i][0], sweep[i]);
        const circuits::Reading now =
            circuits::readingAt(circuits::Circuit{kindOf(1), 1000, 120e-9F, 0, 10}, sweep[i]);
        const circuits::Reading before =
            circuits::readingAt(circuits::Circuit{kindOf(1), 1000, 100e-9F, 0, 10}, sweep[i]);
        // The tolerances allow for the digits lost in printing: relative for the voltage, absolute
        // for level and phase.
        EXPECT_NEAR(both[i][1], now.u2Volts, 1e-5 * now.u2Volts);
        EXPECT_NEAR(both[i][2], now.gainDb, 1e-4);
        EXPECT_NEAR(both[i][3], now.phaseDegrees, 1e-4);
        EXPECT_NEAR(both[i][4], before.u2Volts, 1e-5 * before.u2Volts);
        EXPECT_NEAR(both[i][6], before.phaseDegrees, 1e-4);
        // The settled column must repeat what a table of the settled case alone gives, digit for
        // digit.
        EXPECT_EQ(plain[i][1], both[i][4]);
    }
    EXPECT_EQ(both.back()[0], 1e6);
}

} // namespace
} // namespace results
